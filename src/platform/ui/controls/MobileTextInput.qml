import QtQuick
import QtQuick.Templates as T

// A single-line input with its prompt and, beneath it, its error labels.
Column {
    id: root

    required property QtObject part
    property string prompt
    property bool secret: false
    property alias inputMethodHints: field.inputMethodHints

    spacing: Theme.unit / 2

    T.TextField {
        id: field
        width: parent.width
        height: 56
        leftPadding: 25
        rightPadding: 25
        verticalAlignment: TextInput.AlignVCenter
        text: root.part.text
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        color: Theme.inputText
        selectionColor: Theme.accent
        selectedTextColor: Theme.paper
        selectByMouse: true
        font.family: Theme.font
        font.pixelSize: 20
        Accessible.name: root.prompt
        onPressed: root.part.click()
        onTextEdited: root.part.edit(text)
        onAccepted: root.part.enter()

        background: Rectangle {
            radius: Theme.radius
            color: Theme.canvas
            border.width: 2
            border.color: field.activeFocus ? Theme.accent : root.part.errors.length > 0 ? Theme.error : Theme.canvas
        }

        PlainText {
            x: field.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: field.length === 0 && !field.preeditText
            text: root.prompt
            color: field.color
            opacity: 0.6
            font.pixelSize: field.font.pixelSize
            Accessible.ignored: true
        }
    }

    Repeater {
        model: root.part.errors

        PlainText {
            required property string modelData

            width: root.width
            leftPadding: 25
            text: modelData
            wrapMode: Text.Wrap
            color: Theme.error
            font.family: "proximaNovaCFF"
            font.pixelSize: 22
        }
    }
}
