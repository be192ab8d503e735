import QtQuick
import QtQuick.Layouts

SettingsPage {
    id: root

    title: "My Account"

    Card {
        Layout.fillWidth: true

        Heading {
            text: "Username"
        }
        PlainText {
            Layout.fillWidth: true
            part: root.view.lbl_username
            font.pixelSize: Theme.largeSize
        }
        Heading {
            Layout.topMargin: 2 * Theme.unit
            text: "Email"
        }
        PlainText {
            Layout.fillWidth: true
            part: root.view.lbl_email
            font.pixelSize: Theme.largeSize
        }
    }
}
