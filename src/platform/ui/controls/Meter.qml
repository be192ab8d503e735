import QtQuick

// A bar filled from the left.
Rectangle {
    id: root

    property real fraction
    property alias fillOpacity: fill.opacity

    implicitHeight: 6
    radius: height / 2
    color: Theme.line

    Rectangle {
        id: fill
        width: root.fraction * root.width
        height: root.height
        radius: root.radius
        color: Theme.accent
    }
}
