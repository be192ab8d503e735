import QtQuick

// A vector picture, rendered to the size it has on screen.
Image {
    sourceSize: Qt.size(Math.max(1, Math.ceil(width * Theme.scale)), Math.max(1, Math.ceil(height * Theme.scale)))
    fillMode: Image.PreserveAspectFit
}
