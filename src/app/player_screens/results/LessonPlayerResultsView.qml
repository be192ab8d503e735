import QtQuick
import QtQuick.Layouts

PlayerDialog {
    id: root

    component Line: PlainText {
        Layout.fillWidth: true
        color: Theme.chromeText
        font.pixelSize: 20
        wrapMode: Text.Wrap
    }

    title: "Your Results"
    panelWidth: 752

    RowLayout {
        spacing: 5 * Theme.unit

        Column {
            spacing: 2 * Theme.unit

            AccuracyChartSkin {
                view: root.view.chart
            }
            AccuracyLegend {
                anchors.horizontalCenter: parent.horizontalCenter
                legendSwatches: root.view.chart.legendSwatches
            }
        }
        ColumnLayout {
            Layout.bottomMargin: 4 * Theme.unit
            spacing: Theme.unit

            Row {
                Layout.bottomMargin: Theme.unit
                visible: root.view.box_stars.visible
                Accessible.role: Accessible.Graphic
                Accessible.name: Math.min(3, root.view.fullStars) + " of 3 stars"

                Repeater {
                    model: 3

                    Icon {
                        required property int index
                        readonly property bool full: index < root.view.fullStars

                        name: full ? "star-full" : "star"
                        color: full ? Theme.star : Theme.chromeLine
                        size: 72
                    }
                }
            }
            Line {
                part: root.view.lbl_scoreLineOne
            }
            Line {
                part: root.view.lbl_scoreLineTwo
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: Theme.unit
                Layout.bottomMargin: Theme.unit
                implicitHeight: 1
                color: Theme.chromeLine
            }
            Line {
                part: root.view.lbl_scoreTotal
                color: Theme.accentLight
                font.weight: Font.Bold
            }
        }
    }
    RowLayout {
        spacing: Theme.unit

        PlainText {
            Layout.fillWidth: true
            text: "On the piano, play any C to try again\nor any D for the next step."
            color: Theme.chromeMutedText
            font.pixelSize: Theme.captionSize
        }
        PushButton {
            part: root.view.btn_retry
            text: "Try again"
            iconName: "loop"
            flat: true
            onChrome: true
        }
        PushButton {
            Layout.preferredWidth: 128
            part: root.view.btn_ok
            text: "OK"
        }
    }
}
