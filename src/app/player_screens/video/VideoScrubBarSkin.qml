import QtQuick

// A slider over a video's length, which tells the time above its thumb while that is held.
ValueSlider {
    id: root

    property alias tip: labelDisplay.text

    stepSize: 0
    trackColor: Qt.rgba(1, 1, 1, 0.35)
    Accessible.name: "Position in the video"

    Rectangle {
        x: root.xAt(root.visualPosition) - width / 2
        anchors.bottom: parent.top
        anchors.bottomMargin: Theme.unit / 2
        width: Math.max(40, labelDisplay.width + 2 * Theme.unit)
        height: 28
        radius: Theme.unit
        color: Theme.paper
        visible: root.pressed

        PlainText {
            id: labelDisplay
            anchors.centerIn: parent
            font.pixelSize: Theme.captionSize
        }
    }
}
