import QtQuick

// The small capitals over a group of controls.
PlainText {
    color: Theme.mutedText
    font.pixelSize: 13
    font.weight: Font.Bold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1.2
}
