import QtQuick

MouseArea {
    id: root

    required property QtObject view

    anchors.fill: parent
    visible: view.visible
    clip: true
    Accessible.role: Accessible.Button
    Accessible.name: "Next slide"
    onClicked: mouse => view.tap(mouse.modifiers & Qt.AltModifier)
    onDoubleClicked: mouse => view.tap(mouse.modifiers & Qt.AltModifier)

    IntroSlide {
        x: root.view.fx_moveB.value * width
        source: root.view.img_slotB.source
    }
    IntroSlide {
        x: root.view.fx_moveA.value * width
        source: root.view.img_slotA.source
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4 * Theme.unit
        spacing: 2 * Theme.unit

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.unit

            Repeater {
                model: root.view.images.length

                Rectangle {
                    required property int index

                    width: index === root.view.imageIndex ? 28 : 10
                    height: 10
                    radius: 5
                    color: index === root.view.imageIndex ? Theme.accent : Theme.line
                }
            }
        }
        PlainText {
            text: root.view.gesture + (root.view.imageIndex + 1 < root.view.images.length ? " anywhere to continue" : " anywhere to begin")
            color: Theme.mutedText
            font.pixelSize: Theme.captionSize
        }
    }
}
