import QtQuick

SegmentSelectorItem {
    id: root

    width: 60
    height: 60
    text: "Step " + modelData.lbl_name.text

    PlainText {
        x: 4
        width: 20
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        part: root.modelData.lbl_name
        color: root.ink
        font.pixelSize: 13
        font.weight: Font.Bold
    }
    SegmentSelectorItemIcon {
        x: 24
        width: 32
        height: parent.height
        part: root.modelData.itemIcon
        ink: root.ink
        backdrop: root.backdrop
        ringSize: 32
    }
}
