import QtQuick

// The frame of a settings page: its title, its reset button if it has one, its cards, and any prompt above them.
Rectangle {
    id: root

    required property QtObject view
    property alias title: bar.title
    property alias resetButton: reset.part
    default property alias content: column.content

    color: Theme.canvas

    TitleBar {
        id: bar
        width: parent.width

        PushButton {
            id: reset
            visible: part !== null
            text: "Reset to defaults"
            flat: true
            onChrome: true
        }
    }
    ScrollColumn {
        id: column
        anchors.fill: parent
        anchors.topMargin: bar.height
        maximumWidth: 880
        spacing: 2 * Theme.unit
    }
    AddedViews {
        anchors.fill: parent
        view: root.view
    }
}
