import QtQuick

// Draws the views added to a view (a navigator's screen, or overlays), each by the file named after its class.
Item {
    id: root

    required property QtObject view

    visible: view.visible

    Repeater {
        model: root.view.addedViews

        Loader {
            required property QtObject modelData

            anchors.fill: parent
            Component.onCompleted: setSource(modelData.className + ".qml", {
                    "view": modelData
                })
        }
    }
}
