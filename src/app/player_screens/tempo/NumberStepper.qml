import QtQuick

// A whole number that can be typed, or stepped down and up.
Row {
    id: root

    required property QtObject part
    property string name

    signal accepted

    component Step: PushButton {
        required property int by

        anchors.verticalCenter: parent.verticalCenter
        showsText: false
        flat: true
        onChrome: true
        autoRepeat: true
        onClicked: root.part.moveTo(root.part.value + by)
    }

    spacing: 2 * Theme.unit

    Step {
        by: -1
        text: "Decrease"
        iconName: "minus"
    }
    Rectangle {
        width: 160
        height: 80
        radius: Theme.radius
        color: Theme.chromeRaised
        border.width: field.activeFocus ? 2 : 0
        border.color: Theme.accent

        TextInput {
            id: field
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            text: root.part.value
            color: Theme.chromeText
            selectionColor: Theme.accent
            selectByMouse: true
            activeFocusOnTab: true
            inputMethodHints: Qt.ImhDigitsOnly
            font.family: Theme.font
            font.pixelSize: Theme.displaySize
            font.weight: Font.Bold
            Accessible.role: Accessible.SpinBox
            Accessible.name: root.name
            onAccepted: root.accepted()
            onTextEdited: {
                if (length === 0)
                    return;
                root.part.moveTo(Number(text));
                // What was typed may have been out of range.
                text = Qt.binding(() => root.part.value);
            }

            validator: RegularExpressionValidator {
                regularExpression: /[0-9]*/
            }
        }
    }
    Step {
        by: 1
        text: "Increase"
        iconName: "plus"
    }
}
