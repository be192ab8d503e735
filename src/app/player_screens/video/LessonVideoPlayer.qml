import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    required property QtObject view
    readonly property real aspectRatio: view.mediaPlayerHost.aspectRatio

    component MaterialIcon: PartButton {
        id: button

        property string iconName

        anchors.centerIn: parent
        width: 80
        height: 80
        opacity: part.value
        visible: opacity > 0

        background: Rectangle {
            radius: width / 2
            color: button.down ? Theme.accentPressed : Theme.accent
            border.width: button.visualFocus ? 2 : 0
            border.color: Theme.accentLight

            Icon {
                anchors.centerIn: parent
                name: button.iconName
                size: 48
            }
        }
    }
    component Time: PlainText {
        Layout.minimumWidth: 40
        horizontalAlignment: Text.AlignHCenter
        color: Theme.chromeText
        font.pixelSize: Theme.captionSize
        font.weight: Font.DemiBold
    }

    visible: view.visible
    color: "black"

    MouseArea {
        anchors.fill: parent
        onClicked: root.view.setPlayingTouchedState()
    }
    MediaPlayerHost {
        anchors.fill: parent
        part: root.view.mediaPlayerHost
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.3 * root.view.rect_overlay.value
    }
    MaterialIcon {
        part: root.view.btn_pause
        iconName: "pause"
        text: "Pause the video"
    }
    MaterialIcon {
        part: root.view.btn_play
        iconName: "play"
        text: "Play the video"
    }
    PlainText {
        anchors.top: parent.verticalCenter
        anchors.topMargin: 7 * Theme.unit
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 8 * Theme.unit, 60 * Theme.unit)
        part: root.view.lbl_unplayable
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.chromeText
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        color: Qt.rgba(0, 0, 0, 0.55)
        opacity: root.view.box_scrubBarOverlay.value
        visible: opacity > 0

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 2 * Theme.unit
            anchors.rightMargin: 2 * Theme.unit
            spacing: Theme.unit

            Time {
                part: root.view.lbl_currentTime
            }
            VideoScrubBarSkin {
                Layout.fillWidth: true
                part: root.view.inp_scrubbar
                tip: root.view.lbl_currentTime.text
            }
            Time {
                part: root.view.lbl_totalTime
            }
        }
    }
}
