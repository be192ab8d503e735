import QtQuick
import QtQuick.Layouts

// A white panel around a column of its children.
Rectangle {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 3 * Theme.unit

    implicitHeight: column.implicitHeight + 2 * padding
    radius: 2 * Theme.unit
    color: Theme.paper
    border.color: Theme.line

    ColumnLayout {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.unit
    }
}
