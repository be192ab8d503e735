import QtQuick
import QtQuick.Templates as T

// A slim scroll bar that shows whenever there is more to see.
T.ScrollBar {
    id: root

    implicitWidth: 12
    padding: 3
    minimumSize: 0.08
    visible: size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.chromeMutedText
        opacity: root.pressed ? 0.9 : 0.45
    }
}
