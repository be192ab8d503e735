import QtQuick

// What the toolbar's buttons share: an icon, and behind it a highlight of two rectangles.
PartButton {
    id: root

    property string iconName: part ? part.icon : ""
    property color ink: Theme.chromeText
    // The opacity of the highlight's fill; at 0 there is no highlight.
    property real highlight

    implicitWidth: 60
    implicitHeight: 60

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: root.width / 15
            visible: root.highlight > 0 || root.visualFocus
            radius: Theme.radius
            color: Qt.alpha(Theme.chromeRaised, 0.4)
            border.width: root.visualFocus ? 2 : 0
            border.color: Theme.accentLight

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Qt.alpha(Theme.accent, 0.25)
                border.color: Theme.accent
                opacity: root.highlight
            }
        }
    }

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: root.iconName
            color: root.ink
            size: root.width < 60 ? 24 : 30
        }
    }
}
