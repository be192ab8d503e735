import QtQuick

Rectangle {
    id: root

    required property QtObject view

    color: Theme.chrome

    TitleBar {
        id: bar
        width: parent.width
        title: "Settings"
        color: Theme.chrome

        leading: PushButton {
            part: root.view.btn_back
            text: "Back"
            showsText: false
            iconName: "back"
            flat: true
            onChrome: true
        }
    }
    OptionList {
        x: 12
        y: bar.height + 12
        width: parent.width - 2 * x
        part: root.view.list_options
        icons: ["account", "piano", "volume", "information"]
        onChrome: true
    }
}
