import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: root

    required property QtObject part
    property color trackColor: Theme.line
    readonly property real thumbSize: 28

    // Where the middle of the thumb is at a fraction of the range.
    function xAt(fraction) {
        return thumbSize / 2 + fraction * (width - thumbSize);
    }

    implicitWidth: 240
    implicitHeight: 44
    from: part.minimum
    to: part.maximum
    value: part.value
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    visible: part.visible
    enabled: part.enabled
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus
    onMoved: part.moveTo(value)
    onPressedChanged: pressed ? part.press() : part.release()

    background: Rectangle {
        x: root.handle.width / 2
        y: (root.height - height) / 2
        width: root.width - root.handle.width
        height: 6
        radius: 3
        color: root.trackColor

        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: root.thumbSize
        height: width
        radius: width / 2
        color: root.pressed || root.visualFocus ? Theme.accentLight : Theme.paper
        border.width: 3
        border.color: Theme.accent
    }
}
