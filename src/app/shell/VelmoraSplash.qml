import QtQuick

Rectangle {
    color: Theme.paper

    Logo {
        anchors.centerIn: parent
        size: 112
        stacked: parent.height > parent.width
    }
}
