import QtQuick

PlayerSkin {
    opacity: 1
    highlight: !enabled ? 0 : down ? 1 : hovered ? 0.5 : 0
}
