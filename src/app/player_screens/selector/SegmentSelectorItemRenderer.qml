import QtQuick
import QtQuick.Layouts

SegmentSelectorItem {
    id: root

    component Caption: PlainText {
        color: root.ink
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }

    width: 275
    height: 75
    leftPadding: icon.width - 12
    rightPadding: 12
    text: "Step " + modelData.lbl_name.text + " " + modelData.lbl_title.text

    SegmentSelectorItemIcon {
        id: icon
        x: -4
        part: root.modelData.itemIcon
        ink: root.ink
        backdrop: root.backdrop
    }

    contentItem: Item {
        ColumnLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 2

            RowLayout {
                spacing: Theme.unit / 2

                Caption {
                    part: root.modelData.lbl_name
                }
                Caption {
                    Layout.fillWidth: true
                    part: root.modelData.lbl_title
                }
                Caption {
                    part: root.modelData.lbl_score
                    font.pixelSize: 13
                }
            }
            Caption {
                Layout.fillWidth: true
                visible: text !== ""
                part: root.modelData.lbl_subTitle
                font.pixelSize: 14
                font.weight: Font.Normal
            }
        }
    }
}
