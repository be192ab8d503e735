import QtQuick

// The large round button that submits a form. Its touch area is taller than its shape.
PushButton {
    width: parent.width
    implicitHeight: 80
    topInset: Theme.unit
    bottomInset: Theme.unit
    ink: enabled ? Theme.paper : "#CCCCCC"
    font.pixelSize: Theme.largeSize
}
