import QtQuick

// A picture of assets/icons in one colour.
Item {
    id: root

    property string name
    property color color: Theme.chromeText
    property int size: 24

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.fill: parent
        source: root.name ? "image://icon/" + root.name + "/" + root.color.toString().slice(1) : ""
    }
}
