import QtQuick

Rectangle {
    id: root

    required property QtObject view
    readonly property QtObject systems: view.systemsManager
    readonly property real systemHeight: systems.systemHeight

    visible: view.visible
    color: Theme.paper
    onWidthChanged: systems.setPaneWidth(width)

    StagePicture {
        anchors.fill: parent
        view: root.systems
        visible: root.systems.visible
        Accessible.role: Accessible.Graphic
        Accessible.name: "Score"

        Rectangle {
            readonly property rect place: root.systems.cursor

            x: place.x
            y: place.y
            width: place.width
            height: place.height
            radius: width / 2
            color: Theme.accent
            opacity: 0.75
        }
    }
    PlainText {
        anchors.centerIn: parent
        width: Math.min(parent.width - 8 * Theme.unit, 60 * Theme.unit)
        part: root.systems.lbl_unreadable
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.mutedText
    }
}
