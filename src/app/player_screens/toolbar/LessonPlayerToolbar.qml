import QtQuick

// The title stands beside the controls where there is room, and above smaller ones where there is not. Only the
// leftmost control ever hides, so that none of the others moves under a finger.
Rectangle {
    id: root

    required property QtObject view
    readonly property bool narrow: width < 1240
    readonly property real buttonSize: narrow ? 44 : 60

    component Push: PlayerToolbarButton {
        width: root.buttonSize
        height: root.buttonSize
    }
    component Toggle: PlayerToggleButtonSkin {
        width: root.buttonSize
        height: root.buttonSize
    }
    component Divider: LessonPlayerToolbarSeperator {
        width: root.narrow ? 14 : implicitWidth
        height: root.buttonSize
    }
    component Group: Item {
        id: group

        default property alias controls: row.data
        property string caption
        property bool available: true

        width: Math.max(row.width, Math.ceil(label.implicitWidth) + (root.narrow ? 6 : 14))
        height: row.height + 20

        Row {
            id: row
            anchors.horizontalCenter: parent.horizontalCenter
        }
        PlainText {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            y: row.height + 2
            text: group.caption
            color: Theme.chromeMutedText
            opacity: group.available ? 1 : Theme.disabledOpacity
            font.pixelSize: root.narrow ? 11 : 13
            font.weight: Font.DemiBold
        }
    }

    implicitHeight: 112
    color: Theme.chrome

    Item {
        id: heading
        width: root.narrow ? root.width - 2 * Theme.unit : toolBar.x - Theme.unit
        height: root.narrow ? 46 : root.height

        Push {
            id: close
            anchors.verticalCenter: parent.verticalCenter
            x: root.narrow ? Theme.unit : 0
            part: root.view.btn_close
            text: "Close the lesson"
        }
        Grid {
            id: titles
            anchors.left: close.right
            anchors.right: parent.right
            anchors.leftMargin: Theme.unit / 2
            anchors.verticalCenter: parent.verticalCenter
            visible: root.view.box_returnTo.visible
            columns: root.narrow ? 2 : 1
            columnSpacing: 2 * Theme.unit
            rowSpacing: 2
            verticalItemAlignment: Grid.AlignVCenter

            PlainText {
                id: title
                width: root.narrow ? Math.min(Math.ceil(titleMetrics.advanceWidth) + 1, 0.65 * titles.width) : titles.width
                part: root.view.lbl_lessonTitle
                color: Theme.chromeText
                wrapMode: Text.Wrap
                maximumLineCount: root.narrow ? 1 : 2
                font.pixelSize: 20
                font.weight: Font.DemiBold

                TextMetrics {
                    id: titleMetrics
                    font: title.font
                    text: title.text
                }
            }
            PlainText {
                width: root.narrow ? titles.width - title.width - titles.columnSpacing : titles.width
                part: root.view.lbl_lessonSubTitle
                color: Theme.chromeMutedText
                font.pixelSize: Theme.captionSize
            }
        }
    }

    Row {
        id: toolBar
        x: root.width - width - (root.narrow ? Theme.unit : 12)
        y: root.narrow ? heading.height : 18

        Group {
            visible: root.view.inp_tempoAccompaniments.visible
            caption: "Slow / Full"
            available: root.view.inp_tempoAccompaniments.enabled

            PlayerButtonBarSkin {
                part: root.view.inp_tempoAccompaniments
                icons: ["tempo-slow", "tempo-normal"]
                buttonSize: root.buttonSize
            }
        }
        Group {
            caption: "Backing"
            available: root.view.btn_accompaniments.enabled

            Toggle {
                part: root.view.btn_accompaniments
                text: "Accompaniment"
            }
        }
        Group {
            width: root.narrow ? 54 : 70
            caption: root.view.lbl_tempo.text
            available: root.view.lbl_tempo.enabled

            Push {
                part: root.view.btn_tempo
                text: "Set the tempo"
            }
        }
        Group {
            caption: "Metronome"
            available: root.view.btn_metronome.enabled

            Toggle {
                part: root.view.btn_metronome
                text: "Use the metronome"
            }
        }
        Group {
            caption: "Loop"
            available: root.view.btn_loop.enabled

            Toggle {
                part: root.view.btn_loop
                text: "Repeat the take"
            }
        }
        Divider {
        }
        Group {
            caption: "Note labels"
            available: root.view.inp_noteStyle.enabled

            PlayerButtonBarSkin {
                part: root.view.inp_noteStyle
                icons: ["note-number", "note-name", "note"]
                buttonSize: root.buttonSize
            }
        }
        Divider {
        }
        Group {
            caption: root.view.lbl_pianoDemo.text
            available: root.view.btn_autoPlayLeft.enabled

            Toggle {
                part: root.view.btn_autoPlayLeft
                text: "Auto-play the left hand"
            }
            Toggle {
                part: root.view.btn_autoPlayRight
                text: "Auto-play the right hand"
            }
        }
        Group {
            caption: "Feedback"
            available: root.view.btn_instantFeedback.enabled

            Toggle {
                part: root.view.btn_instantFeedback
                text: "Instant feedback"
            }
        }
        Divider {
        }
        Push {
            part: root.view.btn_previous
            text: "Previous step"
        }
        Group {
            caption: play.verb

            Rectangle {
                width: root.buttonSize
                height: root.buttonSize
                radius: Theme.radius + 2
                color: play.down ? Theme.accentPressed : Theme.accent

                Toggle {
                    id: play

                    readonly property string verb: iconName === "play" ? "Play" : iconName === "pause" ? "Pause" : "Stop"

                    part: root.view.btn_play
                    text: play.verb + " the step"
                    ink: Theme.paper
                }
            }
        }
        Push {
            part: root.view.btn_next
            text: "Next step"
        }
    }
}
