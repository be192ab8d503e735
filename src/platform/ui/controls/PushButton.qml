import QtQuick

// A round-ended button with a label, an icon or both: filled with the accent, or flat.
PartButton {
    id: root

    property bool flat: false
    property bool onChrome: false
    property string iconName
    property bool showsText: true
    property color ink: !flat ? Theme.paper : onChrome ? Theme.chromeText : Theme.accentPressed

    implicitHeight: Theme.controlHeight
    horizontalPadding: !showsText ? 14 : flat ? 2 * Theme.unit : 3 * Theme.unit
    font.pixelSize: Theme.bodySize

    background: Rectangle {
        readonly property color wash: root.onChrome ? Theme.chromePressed : Theme.accentTint

        radius: height / 2
        color: {
            if (root.flat)
                return root.down ? wash : Qt.alpha(wash, root.hovered ? 0.6 : 0);
            return root.down ? Theme.accentPressed : root.hovered ? Qt.darker(Theme.accent, 1.08) : Theme.accent;
        }
        border.width: root.visualFocus ? 2 : 0
        border.color: root.flat ? Theme.accent : Theme.accentLight
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth

        Row {
            id: content
            anchors.centerIn: parent
            spacing: Theme.unit

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: root.iconName
                color: root.ink
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showsText
                text: root.text
                color: root.ink
                font.pixelSize: root.font.pixelSize
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
    }
}
