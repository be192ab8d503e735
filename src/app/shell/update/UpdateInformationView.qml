import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    required property QtObject view

    color: Theme.canvas

    TitleBar {
        id: bar
        width: parent.width
        title: "New Updates for Velmorium"

        PushButton {
            part: root.view.btn_skip
            text: "Skip"
            flat: true
            onChrome: true
        }
        PushButton {
            part: root.view.btn_update
            text: "Update"
        }
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        maximumWidth: 720
        spacing: 2 * Theme.unit

        Card {
            Layout.fillWidth: true
            visible: root.view.mandatory
            border.color: Theme.accent
            color: Theme.accentTint

            PlainText {
                Layout.fillWidth: true
                text: "This update is required. Please install it to go on with your lessons."
                wrapMode: Text.Wrap
                font.weight: Font.DemiBold
            }
        }
        Repeater {
            model: root.view.list_updates.items

            UpdateRenderer {
                Layout.fillWidth: true
            }
        }
        PushButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.unit
            part: root.view.btn_updateB
            text: "Get the update"
            iconName: "download"
        }
    }
}
