import QtQuick

Rectangle {
    id: root

    required property QtObject view

    visible: view.visible
    color: Theme.canvas

    DocumentViewer {
        anchors.fill: parent
        view: root.view.viewer
    }
}
