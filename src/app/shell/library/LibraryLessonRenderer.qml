import QtQuick
import QtQuick.Layouts

PartButton {
    id: root

    required property int index
    required property var modelData
    property alias imageCache: cover.imageCache
    property bool selected
    // The progress stands beside the names where there is room, and beneath them where there is not.
    readonly property bool wide: width >= 800

    component Caption: PlainText {
        color: Theme.mutedText
        font.pixelSize: root.wide ? Theme.captionSize : 13
    }

    height: 100
    horizontalPadding: 3 * Theme.unit
    text: modelData.title

    background: Rectangle {
        color: root.selected || root.down ? Theme.accentTint : root.hovered || root.visualFocus ? Theme.canvas : Theme.paper

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.line
        }
    }

    contentItem: RowLayout {
        spacing: 2 * Theme.unit

        CoverArt {
            id: cover
            Layout.preferredWidth: 76
            Layout.preferredHeight: 76
            source: root.modelData.coverArt

            Rectangle {
                x: parent.width - 20
                y: -6
                width: 26
                height: 26
                radius: 13
                color: Theme.accent
                visible: root.modelData.isTour

                Icon {
                    anchors.centerIn: parent
                    name: "flag"
                    size: 16
                }
            }
        }
        GridLayout {
            Layout.fillHeight: false
            columns: root.wide ? 2 : 1
            columnSpacing: 3 * Theme.unit
            rowSpacing: 6

            ColumnLayout {
                spacing: root.wide ? 4 : 0

                PlainText {
                    Layout.fillWidth: true
                    text: root.text
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }
                PlainText {
                    Layout.fillWidth: true
                    text: [root.modelData.subTitleA, root.modelData.subTitleB].filter(line => line).join("  ·  ")
                    color: Theme.mutedText
                    font.pixelSize: Theme.captionSize
                }
            }
            ColumnLayout {
                Layout.fillWidth: !root.wide
                Layout.preferredWidth: 300
                spacing: 4

                Meter {
                    Layout.preferredWidth: 300
                    fraction: root.modelData.completion
                    fillOpacity: fraction
                }
                GridLayout {
                    columns: root.wide ? 1 : 2
                    columnSpacing: 2 * Theme.unit
                    rowSpacing: 0

                    Caption {
                        text: root.modelData.completed
                        color: Theme.text
                    }
                    Caption {
                        Layout.fillWidth: true
                        text: root.modelData.lastPracticed
                    }
                }
            }
        }
    }
}
