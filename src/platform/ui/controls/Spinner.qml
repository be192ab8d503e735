import QtQuick

Icon {
    name: "spinner"
    color: Theme.accent
    size: 32
    Accessible.role: Accessible.Indicator
    Accessible.name: "Busy"

    RotationAnimator on rotation  {
        running: visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: 900
    }
}
