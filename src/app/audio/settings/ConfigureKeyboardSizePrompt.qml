import QtQuick

Overlay {
    id: root

    required property QtObject view

    Rectangle {
        anchors.fill: content
        anchors.margins: -4 * Theme.unit
        radius: 2 * Theme.radius
        color: Theme.chromeRaised
    }
    Column {
        id: content
        anchors.centerIn: parent
        spacing: 4 * Theme.unit

        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            part: root.view.lbl_instructions
            color: Theme.chromeText
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
        }
        Repeater {
            model: [root.view.img_left, root.view.img_right]

            Picture {
                required property QtObject modelData

                width: 360
                height: 200
                visible: modelData.visible
                source: modelData.source
            }
        }
        PushButton {
            anchors.horizontalCenter: parent.horizontalCenter
            part: root.view.btn_close
            text: "Cancel"
            flat: true
            onChrome: true
        }
    }
}
