import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    required property QtObject view

    component Section: Heading {
        Layout.leftMargin: 2 * Theme.unit
        color: Theme.chromeMutedText
    }
    component Groups: OptionList {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.unit
        onChrome: true
    }

    color: Theme.chrome

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TitleBar {
            Layout.fillWidth: true
            title: root.view.title
            color: Theme.chrome
        }
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            margin: 12

            Section {
                part: root.view.lbl_courses
            }
            Groups {
                part: root.view.list_courses
            }
            Section {
                text: "Songs"
            }
            Groups {
                part: root.view.list_songs
            }
            Section {
                text: "Tours"
            }
            Groups {
                part: root.view.list_bootcamps
            }
        }
        RowLayout {
            Layout.margins: Theme.unit
            spacing: 0

            PushButton {
                part: root.view.btn_settings
                text: "Settings"
                iconName: "settings"
                flat: true
                onChrome: true
                horizontalPadding: 12
                font.pixelSize: Theme.captionSize
            }
            Item {
                Layout.fillWidth: true
            }
            PushButton {
                part: root.view.btn_logout
                text: "Log out"
                iconName: "logout"
                flat: true
                onChrome: true
                horizontalPadding: 12
                font.pixelSize: Theme.captionSize
            }
        }
    }
}
