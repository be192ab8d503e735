import QtQuick
import QtQuick.Layouts

PlayerDialog {
    id: root

    component Note: PlainText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.chromeMutedText
        font.pixelSize: 16
    }
    // A tick on the slider with a button that sets it there. One stands above and one below, so they never collide.
    component Preset: Item {
        id: preset

        required property QtObject mark
        property alias part: button.part
        property alias text: button.text
        property bool above

        x: slider.xAt(mark.fraction)
        y: slider.y + slider.height / 2
        visible: mark.visible

        Rectangle {
            x: -1
            y: preset.above ? -24 : 0
            width: 2
            height: 24
            color: Theme.chromeMutedText
        }
        PushButton {
            id: button
            x: -width / 2
            y: preset.above ? -24 - height : 24
            height: 44
            flat: true
            onChrome: true
            ink: Theme.accentLight
        }
    }

    title: view.title

    Note {
        part: root.view.lbl_information
    }
    NumberStepper {
        Layout.alignment: Qt.AlignHCenter
        part: root.view.inp_stepper
        name: "Beats per minute"
        onAccepted: root.view.btn_submit.click()
    }
    Item {
        Layout.fillWidth: true
        Layout.topMargin: -2 * Theme.unit
        implicitHeight: 136

        Preset {
            mark: root.view.line_slow
            part: root.view.btn_slow
            text: "Slow"
        }
        Preset {
            mark: root.view.line_normal
            part: root.view.btn_normal
            text: "Normal"
            above: true
        }
        ValueSlider {
            id: slider
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            part: root.view.inp_slider
            trackColor: Theme.chromeLine
            Accessible.name: "Tempo"
        }
    }
    RowLayout {
        spacing: 3 * Theme.unit

        Note {
            part: root.view.lbl_accompanimentNotice
            font.pixelSize: Theme.captionSize
        }
        Item {
            Layout.fillWidth: !root.view.lbl_accompanimentNotice.visible
        }
        PushButton {
            part: root.view.btn_submit
            text: "Set tempo"
        }
    }
}
