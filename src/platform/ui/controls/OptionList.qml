import QtQuick

// The options of an option list as one rounded group, in a column or in a row. The chosen one has the accent.
Rectangle {
    id: root

    required property QtObject part
    property bool onChrome: false
    property bool horizontal: false
    // The name of an icon for each option, if they have any.
    property var icons: []

    implicitHeight: options.height
    radius: Theme.radius
    color: onChrome ? Theme.chromeRaised : Theme.canvas
    visible: part.visible
    enabled: part.enabled
    opacity: enabled ? 1 : Theme.disabledOpacity

    Grid {
        id: options
        columns: root.horizontal ? Math.max(1, root.part.items.length) : 1

        Repeater {
            model: root.part.items

            PartButton {
                id: option

                required property int index
                required property string modelData
                readonly property bool selected: index === root.part.selectedIndex
                // An option takes the look of the first one with the same text, so equal options look alike.
                readonly property int place: root.part.items.indexOf(modelData)
                readonly property color ink: selected ? Theme.accent : root.onChrome ? Theme.chromeText : Theme.text

                width: root.width / options.columns
                height: 48
                horizontalPadding: root.horizontal ? Theme.unit : 2 * Theme.unit
                opacity: 1
                text: modelData
                Accessible.checked: selected
                onClicked: root.part.choose(index)

                background: Item {
                    Rectangle {
                        visible: option.place > 0 && !option.selected && option.index - 1 !== root.part.selectedIndex
                        x: root.horizontal ? 0 : option.leftPadding
                        y: root.horizontal ? 12 : 0
                        width: root.horizontal ? 1 : parent.width - 2 * x
                        height: root.horizontal ? parent.height - 2 * y : 1
                        color: root.onChrome ? Theme.chromeLine : Theme.line
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 3
                        visible: option.selected || option.down || option.hovered || option.visualFocus
                        radius: Theme.radius - 3
                        color: {
                            if (option.down)
                                return root.onChrome ? Theme.chromePressed : Theme.line;
                            return Qt.alpha(root.onChrome ? Theme.chrome : Theme.paper, option.selected ? 1 : 0.5);
                        }
                        border.width: option.visualFocus ? 2 : option.selected ? 1 : 0
                        border.color: Theme.accent
                    }
                }

                contentItem: PlainText {
                    leftPadding: icon.visible ? icon.width + 12 : 0
                    horizontalAlignment: root.horizontal ? Text.AlignHCenter : Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    text: option.text
                    color: option.ink
                    font.weight: option.selected ? Font.DemiBold : Font.Normal
                    Accessible.ignored: true

                    Icon {
                        id: icon
                        anchors.verticalCenter: parent.verticalCenter
                        visible: name !== ""
                        name: root.icons[option.index] ?? ""
                        color: option.ink
                    }
                }
            }
        }
    }
}
