import QtQuick

// The colours and states of a row or tile. The current step has a bar at its left edge.
PartButton {
    id: root

    required property int index
    required property QtObject modelData
    readonly property bool selected: index === ListView.view?.currentStep
    readonly property bool lit: hovered || down || visualFocus
    readonly property color backdrop: lit ? Theme.chromePressed : modelData.isPerformance ? "#666666" : "#EEEEEE"
    readonly property color ink: lit || modelData.isPerformance ? "#FFFFFF" : "#7A7A7A"

    part: modelData
    Accessible.selected: selected

    background: Rectangle {
        color: root.backdrop

        Rectangle {
            anchors.fill: parent
            visible: root.selected
            color: Qt.alpha(Theme.accent, 0.22)

            Rectangle {
                width: 4
                height: parent.height
                color: Theme.accent
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
