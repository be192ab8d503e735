import QtQuick

// An option list as a row of icons on one plate.
Rectangle {
    id: root

    required property QtObject part
    required property var icons
    property real buttonSize: 60

    implicitWidth: buttons.width
    implicitHeight: buttons.height
    radius: Theme.radius + buttonSize / 15
    color: Theme.chromeRaised
    visible: part.visible
    enabled: part.enabled
    opacity: enabled ? 1 : Theme.disabledOpacity

    Row {
        id: buttons

        Repeater {
            model: root.part.items

            PlayerToggleButtonSkin {
                required property int index
                required property string modelData

                width: root.buttonSize
                height: root.buttonSize
                text: modelData
                iconName: root.icons[index]
                selected: index === root.part.selectedIndex
                opacity: enabled || selected ? 1 : Theme.disabledOpacity
                onClicked: root.part.choose(index)
            }
        }
    }
}
