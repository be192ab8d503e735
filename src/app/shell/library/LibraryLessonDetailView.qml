import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    required property QtObject view

    component Line: PlainText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }

    color: Theme.canvas

    TitleBar {
        id: bar
        width: parent.width
        title: root.view.title

        PushButton {
            part: root.view.btn_uninstall
            text: "Remove"
            showsText: false
            iconName: "remove"
            flat: true
            onChrome: true
        }
        PushButton {
            part: root.view.btn_download
            text: "Download"
            showsText: false
            iconName: "download"
        }
        PushButton {
            part: root.view.btn_play
            text: "Play"
            showsText: false
            iconName: "play"
        }
    }

    PartButton {
        id: content
        anchors.fill: parent
        anchors.topMargin: bar.height
        part: root.view.box_content
        text: root.view.box_buttonLabel.text

        background: Rectangle {
            color: content.down || content.visualFocus ? Theme.accentTint : Theme.canvas
        }

        ColumnLayout {
            y: (parent.height - cover.height - 136) / 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 6 * Theme.unit
            spacing: Theme.unit

            CoverArt {
                id: cover

                readonly property real side: Math.min(288, content.height - 200)

                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: side
                Layout.preferredHeight: side
                Layout.bottomMargin: Theme.unit
                imageCache: root.view.imageCache
                source: root.view.img_albumArt.source
            }
            Line {
                part: root.view.lbl_subTitleA
                visible: text !== ""
                font.weight: Font.DemiBold
            }
            Line {
                part: root.view.lbl_subTitleB
                visible: text !== ""
                color: Theme.mutedText
                font.pixelSize: Theme.captionSize
            }
            Line {
                Layout.topMargin: Theme.unit
                part: root.view.box_buttonLabel
                color: Theme.accentPressed
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.topMargin: Theme.unit
                visible: root.view.box_downloadContainer.visible
                spacing: Theme.unit

                Meter {
                    visible: root.view.rect_downloadProgress.visible
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 288
                    fraction: root.view.rect_downloadProgress.fraction
                }
                Line {
                    part: root.view.lbl_downloadProgress
                    color: Theme.mutedText
                    font.pixelSize: Theme.captionSize
                    // What stopped a download may take more than a line to tell.
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                }
            }
        }
    }

    Rectangle {
        width: 1
        height: parent.height
        color: Qt.alpha(Theme.chromeMutedText, 0.3)
    }
}
