import QtQuick

PlayerSkin {
    property bool selected: part.selected

    highlight: enabled && hovered && !down ? 0.5 : selected ? 1 : 0
    ink: selected ? Theme.accentLight : Theme.chromeText
    Accessible.checkable: true
    Accessible.checked: selected
}
