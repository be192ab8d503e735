import QtQuick

// A stop on the line of steps: a ring, which is filled once the step is complete.
Item {
    id: root

    required property QtObject part
    property color ink
    property color backdrop
    property real ringSize: 40
    readonly property color doneColor: Theme.accent

    component Line: Rectangle {
        x: (root.width - width) / 2
        width: 2
        height: root.height / 2
        color: root.doneColor
    }

    implicitWidth: 80
    implicitHeight: 75

    Repeater {
        model: Math.floor(root.height / (root.part.last ? 15 : 7.5))

        Line {
            required property int index

            y: 2 + 7.5 * index
            height: 3.5
            color: Qt.alpha(root.ink, 0.5)
        }
    }
    Line {
        visible: root.part.lineTop.visible
    }
    Line {
        y: height
        visible: root.part.lineBottom.visible
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.part.modeIcon ? root.ringSize : 14
        height: width
        radius: width / 2
        color: root.part.done ? root.doneColor : root.backdrop
        border.width: 1.5
        border.color: root.part.done ? root.doneColor : root.ink

        Icon {
            anchors.centerIn: parent
            name: root.part.modeIcon
            color: root.part.done ? Theme.paper : root.ink
            size: 0.6 * root.ringSize
        }
    }
}
