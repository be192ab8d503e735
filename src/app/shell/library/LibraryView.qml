import QtQuick
import QtQuick.Layouts

RowLayout {
    id: root

    required property QtObject view
    readonly property bool portrait: height > width

    spacing: 0

    LibraryNavigationView {
        Layout.preferredWidth: root.portrait ? 248 : 280
        Layout.fillHeight: true
        view: root.view.navigation
    }
    GridLayout {
        columns: root.portrait ? 1 : 2
        rowSpacing: 0
        columnSpacing: 0

        AddedViews {
            Layout.fillWidth: true
            Layout.fillHeight: true
            view: root.view.viewNav_main
        }
        AddedViews {
            Layout.fillWidth: root.portrait
            Layout.fillHeight: !root.portrait
            Layout.preferredWidth: 400
            Layout.preferredHeight: 480
            view: root.view.viewNav_detail
        }
    }
}
