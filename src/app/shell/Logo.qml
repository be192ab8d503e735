import QtQuick

Grid {
    id: root

    property int size: 64
    property bool stacked: false

    columns: stacked ? 1 : 2
    spacing: size / 4
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter

    Picture {
        width: root.size
        height: root.size
        source: "qrc:/pictures/logo.svg"
    }
    PlainText {
        text: "Velmora"
        font.pixelSize: root.size * 0.7
        font.weight: Font.Bold
        font.letterSpacing: -root.size / 64
    }
}
