import QtQuick
import QtQuick.Layouts

SettingsPage {
    id: root

    readonly property bool wide: width > 800

    title: "Piano Settings"
    resetButton: view.btn_resetToDefaults

    Card {
        Layout.fillWidth: true

        Heading {
            text: "MIDI input"
        }
        OptionList {
            Layout.fillWidth: true
            part: root.view.list_midi
        }
        Heading {
            Layout.topMargin: Theme.unit
            text: "Keyboard size"
        }
        OptionList {
            Layout.fillWidth: true
            part: root.view.list_keyboardSize
            horizontal: root.wide
        }
    }
    Card {
        Layout.fillWidth: true

        Heading {
            text: "Sound and reverb"
        }
        GridLayout {
            columns: root.wide ? 2 : 1
            columnSpacing: 5 * Theme.unit
            rowSpacing: 0

            SettingSlider {
                label: "Volume"
                part: root.view.inp_pianoVolume
            }
            SettingSlider {
                label: "Brightness"
                part: root.view.inp_brightness
            }
            SettingSlider {
                label: "Wetness"
                part: root.view.inp_wetness
            }
            SettingSlider {
                label: "Dryness"
                part: root.view.inp_dryness
            }
            SettingSlider {
                label: "Room size"
                part: root.view.inp_roomSize
            }
            SettingSlider {
                label: "Damping"
                part: root.view.inp_damping
            }
            SettingSlider {
                label: "Width"
                part: root.view.inp_width
            }
        }
    }
}
