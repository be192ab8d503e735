import QtQuick

// A picture and its caption: side by side in landscape, one above the other in portrait.
Item {
    id: root

    property url source
    readonly property bool portrait: height > width
    readonly property var captions: ({
            "qrc:/pictures/intro-welcome.svg": ["Welcome to Velmora", "Learn the piano by playing real music, one small step at a time."],
            "qrc:/pictures/intro-watch.svg": ["Watch, then follow along", "See each piece played while the score keeps your place, note by note."],
            "qrc:/pictures/intro-connect.svg": ["Plug in and play", "Connect any MIDI keyboard and it simply works. No keyboard? Use the one on screen."],
            "qrc:/pictures/intro-feedback.svg": ["Know how you did", "Every note is marked as you play it. Slow down, loop, and take one hand at a time."],
            "qrc:/pictures/intro-stars.svg": ["Perform for stars", "When you are ready, play it through with the band and watch your progress grow."]
        })
    readonly property var caption: captions[source.toString()] ?? ["", ""]

    width: parent.width
    height: parent.height

    Grid {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4 * Theme.unit
        columns: root.portrait ? 1 : 2
        spacing: 7 * Theme.unit
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Picture {
            width: 640
            height: 500
            source: root.visible ? root.source : ""
        }
        Column {
            width: root.portrait ? 600 : 440
            spacing: 2 * Theme.unit

            PlainText {
                width: parent.width
                text: root.caption[0]
                horizontalAlignment: root.portrait ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.Wrap
                font.pixelSize: Theme.displaySize
                font.weight: Font.Bold
            }
            PlainText {
                width: parent.width
                text: root.caption[1]
                horizontalAlignment: root.portrait ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.Wrap
                color: Theme.mutedText
                lineHeight: 1.2
                font.pixelSize: Theme.largeSize
            }
        }
    }
}
