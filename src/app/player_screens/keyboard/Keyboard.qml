import QtQuick

Rectangle {
    id: root

    required property QtObject view

    // Keeps the gaps between the keys equally wide.
    function onPixel(x) {
        return Math.round(x * Theme.scale) / Theme.scale;
    }

    implicitHeight: view.height
    // A layout keeps the last height of an item whose implicit height drops to 0, so a keyboard of no keys leaves it.
    visible: view.visible && view.height > 0
    color: Qt.rgba(0, 0, 0, 0.75)
    Accessible.name: "Piano keyboard"

    Repeater {
        model: root.view.keys

        Painted {
            id: key

            required property QtObject modelData

            view: modelData
            x: root.onPixel(modelData.frame.left)
            width: root.onPixel(modelData.frame.right) - x
            height: modelData.frame.height
            Accessible.role: Accessible.Button
            Accessible.name: modelData.name

            TapHandler {
                gesturePolicy: TapHandler.WithinBounds
                onPressedChanged: pressed ? key.modelData.touch() : key.modelData.letGo()
            }
        }
    }

    // The felt behind the keys, which also sets them off from a white page.
    Rectangle {
        width: parent.width
        height: Math.min(3, parent.height)
        color: Theme.accentPressed
    }
}
