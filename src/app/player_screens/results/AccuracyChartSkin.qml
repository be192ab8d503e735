import QtQuick

Rectangle {
    id: root

    required property QtObject view

    implicitWidth: 280
    implicitHeight: 280
    radius: width / 2
    color: Theme.chromeRaised

    Painted {
        anchors.fill: parent
        view: root.view
        Accessible.role: Accessible.Chart
        Accessible.name: "Accuracy"
    }
    MouseArea {
        function pick(mouse) {
            root.view.rollOver(2 * mouse.x / width - 1, 2 * mouse.y / height - 1);
        }

        anchors.fill: parent
        hoverEnabled: true
        onPressed: mouse => pick(mouse)
        onPositionChanged: mouse => pick(mouse)
    }
    Rectangle {
        anchors.centerIn: parent
        width: 0.68 * parent.width
        height: width
        radius: width / 2
        color: Theme.chrome

        // It hides the wedges' tips, which are not to be picked through it.
        MouseArea {
            anchors.centerIn: parent
            width: 0.8 * parent.width
            height: width
            hoverEnabled: true
        }
        Column {
            anchors.centerIn: parent

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "arrow-up"
                color: root.view.upArrow
                size: 32
            }
            PlainText {
                text: (root.view.accuracyLabel.text || "0") + "%"
                color: Theme.chromeText
                font.pixelSize: 56
                font.weight: Font.Bold
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "arrow-down"
                color: root.view.downArrow
                size: 32
            }
        }
    }
}
