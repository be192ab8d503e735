import QtQuick
import QtQuick.Layouts

// The bar at the top of a page: leading controls, the title, and then its children.
Rectangle {
    id: root

    property string title
    property alias leading: leadingRow.data
    default property alias actions: row.data

    implicitHeight: Theme.barHeight
    color: Theme.chromeRaised

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: leadingRow.children.length > 0 ? Theme.unit : 3 * Theme.unit
        anchors.rightMargin: 2 * Theme.unit
        spacing: Theme.unit

        Row {
            id: leadingRow
            visible: children.length > 0
        }
        PlainText {
            Layout.fillWidth: true
            text: root.title
            color: Theme.chromeText
            font.pixelSize: Theme.largeSize
            font.weight: Font.DemiBold
        }
    }
}
