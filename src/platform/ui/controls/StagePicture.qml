import QtQuick
import Velmora.Items

// The display tree of a stage view.
StageItem {
    readonly property real pixelScale: Theme.scale * Screen.devicePixelRatio

    clip: true
    onPixelScaleChanged: update()
    onVisibleChanged: update()
}
