import QtQuick

// Darkens whatever lies beneath and keeps the pointer from it.
Rectangle {
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
