import QtQuick
import QtQuick.Templates as T

// The behaviour of every button, without a look: it follows its part, if it has one, and reports clicks to it.
T.AbstractButton {
    property QtObject part: null

    implicitWidth: Math.max(44, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    visible: !part || part.visible
    enabled: !part || part.enabled
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: part?.click()
}
