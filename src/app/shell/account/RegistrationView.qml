import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    required property QtObject view

    color: Theme.paper

    ScrollColumn {
        anchors.fill: parent
        enabled: !root.view.terms.visible && !root.view.privacy.visible
        maximumWidth: 520
        centred: true

        Column {
            Layout.fillWidth: true
            spacing: 12

            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                bottomPadding: 2 * Theme.unit
                text: "Create your account"
                font.pixelSize: Theme.titleSize
                font.weight: Font.DemiBold
            }
            MobileTextInput {
                width: parent.width
                part: root.view.inp_firstName
                prompt: "First name"
            }
            MobileTextInput {
                width: parent.width
                part: root.view.inp_lastName
                prompt: "Last name"
            }
            MobileTextInput {
                width: parent.width
                part: root.view.inp_email
                prompt: "Email"
                inputMethodHints: Qt.ImhEmailCharactersOnly
            }
            MobileTextInput {
                width: parent.width
                part: root.view.inp_username
                prompt: "Username"
                inputMethodHints: Qt.ImhNoAutoUppercase
            }
            MobileTextInput {
                width: parent.width
                part: root.view.inp_password
                prompt: "Password"
                secret: true
            }
            FormButton {
                part: root.view.btn_register
                text: "Sign up"

                Spinner {
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width - width - 2 * Theme.unit
                    visible: root.view.box_loading.visible
                    color: Theme.paper
                }
            }
        }
        PushButton {
            Layout.alignment: Qt.AlignHCenter
            part: root.view.btn_alreadyAMember
            text: "Already a member? Sign in"
            flat: true
        }
        Row {
            Layout.alignment: Qt.AlignHCenter

            PushButton {
                part: root.view.btn_terms
                text: "Terms and conditions"
                flat: true
                ink: Theme.mutedText
                font.pixelSize: Theme.captionSize
            }
            PushButton {
                part: root.view.btn_privacy
                text: "Privacy policy"
                flat: true
                ink: Theme.mutedText
                font.pixelSize: Theme.captionSize
            }
        }
    }

    LegalPrompt {
        view: root.view.terms
        title: "Terms and conditions"
    }
    LegalPrompt {
        view: root.view.privacy
        title: "Privacy policy"
    }
}
