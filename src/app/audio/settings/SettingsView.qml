import QtQuick
import QtQuick.Layouts

RowLayout {
    id: root

    required property QtObject view

    spacing: 0

    AddedViews {
        Layout.preferredWidth: root.height > root.width ? 248 : 280
        Layout.fillHeight: true
        view: root.view.viewNav_side
    }
    AddedViews {
        Layout.fillWidth: true
        Layout.fillHeight: true
        view: root.view.viewNav_main
    }
}
