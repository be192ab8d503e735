import QtQuick
import Velmora.Items

// A lesson's cover, or a plain tile while there is none.
Rectangle {
    id: root

    property alias source: image.source
    property alias imageCache: image.cache

    radius: Math.max(Theme.unit, width / 16)
    color: Qt.alpha(Theme.accent, 0.16)

    Icon {
        anchors.centerIn: parent
        name: "music"
        size: root.width * 0.4
        color: Theme.accent
    }
    CachedImage {
        id: image
        anchors.fill: parent
        radius: root.radius
        pixelScale: Theme.scale
    }
}
