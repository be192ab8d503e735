import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A centred column of limited width that scrolls when it is taller than its room.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real margin: 3 * Theme.unit
    property real maximumWidth: Infinity
    property bool centred: false

    contentHeight: Math.max(height, column.implicitHeight + 2 * margin)
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    T.ScrollBar.vertical: ScrollMark {
    }

    ColumnLayout {
        id: column
        x: (root.width - width) / 2
        y: root.centred ? (root.contentHeight - height) / 2 : root.margin
        width: Math.min(root.width - 2 * root.margin, root.maximumWidth)
        spacing: Theme.unit
    }
}
