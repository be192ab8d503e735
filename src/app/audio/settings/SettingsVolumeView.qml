import QtQuick
import QtQuick.Layouts

SettingsPage {
    id: root

    title: "Volume Settings"
    resetButton: view.btn_resetToDefaults

    Card {
        Layout.fillWidth: true

        SettingSlider {
            label: "Piano"
            part: root.view.inp_pianoVolume
        }
        SettingSlider {
            label: "Accompaniment"
            part: root.view.inp_accompanimentsVolume
        }
        SettingSlider {
            label: "Metronome"
            part: root.view.inp_metronomeVolume
        }
        SettingSlider {
            label: "Count-in"
            part: root.view.inp_countInVolume
        }
    }
}
