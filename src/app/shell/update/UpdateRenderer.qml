import QtQuick
import QtQuick.Layouts

ColumnLayout {
    id: root

    required property var modelData

    spacing: Theme.unit / 2

    PlainText {
        Layout.fillWidth: true
        Layout.topMargin: Theme.unit
        text: root.modelData.version
        font.pixelSize: Theme.largeSize
        font.weight: Font.DemiBold
    }
    PlainText {
        visible: text !== ""
        text: root.modelData.released
        color: Theme.mutedText
        font.pixelSize: Theme.captionSize
    }
    PlainText {
        Layout.fillWidth: true
        text: root.modelData.description
        wrapMode: Text.Wrap
    }
}
