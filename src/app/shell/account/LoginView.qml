import QtQuick

Rectangle {
    id: root

    required property QtObject view

    color: Theme.paper

    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: form.restingY - height - 7 * Theme.unit
        size: 88
        opacity: root.view.fx_fadeIn.value
    }

    Column {
        id: form

        readonly property real restingY: root.height / 2 - 96

        anchors.horizontalCenter: parent.horizontalCenter
        y: restingY + (root.view.activatedFormY - restingY) * root.view.fx_move.value
        width: 520
        spacing: 2 * Theme.unit

        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: Theme.unit
            text: "Sign in to your lessons"
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
        }
        MobileTextInput {
            width: parent.width
            part: root.view.inp_user
            prompt: "Username or email"
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhEmailCharactersOnly
        }
        MobileTextInput {
            width: parent.width
            part: root.view.inp_password
            prompt: "Password"
            secret: true
        }
        FormButton {
            part: root.view.btn_login
            text: "Sign in"
        }
        PushButton {
            anchors.horizontalCenter: parent.horizontalCenter
            part: root.view.btn_register
            text: "New here? Create an account"
            flat: true
        }
    }

    PlainText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3 * Theme.unit
        part: root.view.lbl_version
        color: Theme.mutedText
        font.pixelSize: Theme.captionSize
    }
}
