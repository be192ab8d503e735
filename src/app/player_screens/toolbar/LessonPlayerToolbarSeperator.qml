import QtQuick

Item {
    implicitWidth: 20

    Rectangle {
        anchors.centerIn: parent
        width: 1
        height: 0.6 * parent.height
        color: Theme.chromeLine
    }
}
