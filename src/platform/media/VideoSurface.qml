import QtQuick
import QtMultimedia

VideoOutput {
    Accessible.role: Accessible.Animation
    Accessible.name: "Video"
}
