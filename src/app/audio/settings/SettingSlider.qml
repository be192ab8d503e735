import QtQuick
import QtQuick.Layouts

RowLayout {
    id: root

    property string label
    property alias part: slider.part

    spacing: 12

    PlainText {
        Layout.preferredWidth: root.width < 420 ? 100 : 150
        text: root.label
    }
    ValueSlider {
        id: slider
        Layout.fillWidth: true
        implicitWidth: 80
        Accessible.name: root.label
    }
    PlainText {
        Layout.preferredWidth: 40
        horizontalAlignment: Text.AlignRight
        text: Math.round(slider.value)
        color: Theme.mutedText
    }
}
