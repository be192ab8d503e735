import QtQuick

Rectangle {
    id: root

    required property QtObject view

    color: Theme.paper

    LessonPlayerToolbar {
        id: toolbar
        width: parent.width
        view: root.view.toolbar
    }
    SegmentSelector {
        id: selector
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        view: root.view.segmentSelector
    }

    Item {
        id: panes
        anchors.left: selector.right
        anchors.right: parent.right
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom

        Item {
            id: description
            width: parent.width
            height: paragraphs.height > 0 ? root.view.fx_resize.value * (paragraphs.height + 3 * Theme.unit) : 0
            clip: true

            Rectangle {
                x: parent.width / 10
                y: 2 * Theme.unit
                width: parent.width - 2 * x
                height: paragraphs.height
                radius: Theme.radius
                color: Theme.accentTint
                opacity: root.view.fx_fade.value

                Icon {
                    x: 2 * Theme.unit
                    y: 11
                    name: "information"
                    color: Theme.accentPressed
                }
                Column {
                    id: paragraphs
                    width: parent.width
                    leftPadding: 52
                    topPadding: labels.count > 0 ? 12 : 0
                    bottomPadding: topPadding
                    spacing: Theme.unit

                    Repeater {
                        id: labels
                        model: root.view.box_notationText.items

                        PlainText {
                            required property string modelData

                            width: paragraphs.width - paragraphs.leftPadding - 2 * Theme.unit
                            text: modelData
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
        LessonVideoPlayer {
            id: video

            // Beside the music it gives way, until one whole system fits beneath it.
            readonly property real room: Math.max(0.3 * panes.height, panes.height - notation.systemHeight)

            y: description.height
            width: parent.width
            height: !visible ? 0 : notation.visible ? Math.floor(Math.min(width / aspectRatio, room, 0.6 * panes.height)) : panes.height - y
            view: root.view.box_video
        }
        NotationView {
            id: notation
            y: video.y + video.height
            width: parent.width
            height: parent.height - y
            view: root.view.box_notation
        }
        DocumentView {
            anchors.fill: parent
            anchors.topMargin: description.height
            view: root.view.box_document
        }
        Overlay {
            anchors.fill: parent
            visible: root.view.box_loading.visible
            color: Theme.canvas

            Column {
                anchors.centerIn: parent
                spacing: 2 * Theme.unit

                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                PlainText {
                    text: "Loading lesson…"
                    color: Theme.mutedText
                }
            }
        }
    }

    AddedViews {
        anchors.fill: parent
        view: root.view
    }
}
