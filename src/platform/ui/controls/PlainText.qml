import QtQuick

// Text in the theme's font that is never read as markup. It shows its label part, if it has one.
Text {
    property QtObject part: null

    text: part ? part.text : ""
    visible: !part || part.visible
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
