import QtQuick

// The picture of a media player. The multimedia module is loaded only once there is one to show.
Loader {
    id: root

    required property QtObject part

    active: part.hasPicture
    source: "VideoSurface.qml"
    onLoaded: part.showOn(item.videoSink)
}
