pragma Singleton
import QtQuick

QtObject {
    // Window units per design unit, for pictures that are rendered to their size on screen.
    property real scale: 1

    readonly property color accent: "#1D9AA9"
    readonly property color accentPressed: "#167B87"
    readonly property color accentLight: "#4CC3D1"
    readonly property color accentTint: "#E3F3F5"
    readonly property color error: "#EA6055"
    readonly property color success: "#4EAA14"
    readonly property color star: "#F5B83D"

    // The dark frame: side panes, toolbars and overlays.
    readonly property color chrome: "#161C22"
    readonly property color chromeRaised: "#222A32"
    readonly property color chromePressed: "#303B45"
    readonly property color chromeLine: "#343F4A"
    readonly property color chromeText: "#F1F4F6"
    readonly property color chromeMutedText: "#9AA7B2"
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.85)

    // The light content.
    readonly property color paper: "#FFFFFF"
    readonly property color canvas: "#F2F5F7"
    readonly property color line: "#DCE2E7"
    readonly property color text: "#1C242B"
    readonly property color inputText: "#4D4D4D"
    readonly property color mutedText: "#62707B"

    readonly property string font: "proximaNova"
    readonly property int captionSize: 15
    readonly property int bodySize: 18
    readonly property int largeSize: 22
    readonly property int titleSize: 28
    readonly property int displaySize: 44

    readonly property int unit: 8
    readonly property int radius: 12
    readonly property int controlHeight: 52
    readonly property int barHeight: 72
    readonly property real disabledOpacity: 0.5
    readonly property int quick: 120
}
