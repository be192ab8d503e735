import QtQuick

Row {
    id: root

    required property var legendSwatches

    spacing: 3 * Theme.unit

    Repeater {
        model: root.legendSwatches

        PlainText {
            id: entry

            required property var modelData

            leftPadding: 20
            text: modelData.name
            color: Theme.chromeMutedText
            font.pixelSize: Theme.captionSize

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 6
                color: entry.modelData.color
            }
        }
    }
}
