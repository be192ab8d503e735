import QtQuick

// A window whose children are laid out on the root view's design surface.
Window {
    id: root

    required property QtObject view
    default property alias content: surface.data
    readonly property size windowSize: Qt.size(width, height)

    width: Math.min(1280, Screen.desktopAvailableWidth)
    height: Math.min(800, Screen.desktopAvailableHeight)
    minimumWidth: 400
    minimumHeight: 400
    visible: true
    onWindowSizeChanged: view.fitTo(width, height)
    onActiveChanged: {
        if (active)
            view.activate();
    }

    Binding {
        target: Theme
        property: "scale"
        value: root.view.scale
    }

    data: Item {
        id: surface
        width: root.view.size.width
        height: root.view.size.height
        scale: root.view.scale
        transformOrigin: Item.TopLeft
    }
}
