import QtQuick

Overlay {
    id: root

    required property QtObject view
    property alias title: bar.title

    anchors.fill: parent
    visible: view.visible

    TitleBar {
        id: bar
        anchors.left: panel.left
        anchors.right: panel.right
        anchors.bottom: panel.top

        PushButton {
            part: root.view.btn_close
            text: "Close"
            iconName: "close"
            flat: true
            onChrome: true
        }
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.margins: 50
        anchors.topMargin: 100
        anchors.bottomMargin: 60
        color: Theme.paper

        // Named by its file, so that the web engine is loaded only when a page opens.
        Loader {
            anchors.fill: parent
            source: root.view.visible ? "WebPage.qml" : ""
            onLoaded: item.url = root.view.address
        }
    }
}
