import QtQuick
import QtQuick.Layouts

ViewWindow {
    id: root

    title: "Velmora"
    // The window's surface stays opaque whatever the background's opacity: a change of opacity changes the format
    // that the surface asks for, and one that comes before the first frame, as on a busy machine, leaves the window
    // black for good.
    color: Qt.rgba(view.backgroundColor.r, view.backgroundColor.g, view.backgroundColor.b, 1)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AddedViews {
            Layout.fillWidth: true
            Layout.fillHeight: true
            view: root.view.mainNavigator
        }
        Keyboard {
            Layout.fillWidth: true
            view: root.view.keyboard
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2 * Theme.unit
        width: 600
        height: message.height + 5 * Theme.unit
        radius: 2 * Theme.radius
        color: Theme.chromeRaised
        border.color: Theme.accent
        visible: root.view.box_message.visible
        opacity: root.view.fx_fade.value

        RowLayout {
            id: message
            anchors.centerIn: parent
            width: parent.width - 6 * Theme.unit
            spacing: 3 * Theme.unit

            Icon {
                name: "piano"
                size: 48
                color: Theme.accentLight
            }
            ColumnLayout {
                spacing: Theme.unit / 2

                PlainText {
                    Layout.fillWidth: true
                    part: root.view.lbl_messageTitle
                    color: Theme.chromeText
                    font.pixelSize: Theme.largeSize
                    font.weight: Font.DemiBold
                }
                PlainText {
                    Layout.fillWidth: true
                    part: root.view.lbl_messageDescription
                    color: Theme.chromeMutedText
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    VelmoraSplash {
        anchors.fill: parent
        visible: root.view.splash.visible
    }
}
