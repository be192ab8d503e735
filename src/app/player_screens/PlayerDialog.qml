import QtQuick
import QtQuick.Layouts

// An overlay with one dark panel: a title, a close button, and a column of its children.
Overlay {
    id: root

    required property QtObject view
    property string title
    property real panelWidth: 720
    default property alias content: column.data

    data: Rectangle {
        anchors.centerIn: parent
        width: root.panelWidth
        height: column.y + column.height + 4 * Theme.unit
        radius: 2 * Theme.radius
        color: Theme.chrome
        border.color: Theme.chromeLine

        PlainText {
            x: column.x
            anchors.verticalCenter: close.verticalCenter
            text: root.title
            color: Theme.chromeText
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
        }
        PushButton {
            id: close
            x: parent.width - width - 3 * Theme.unit
            y: 3 * Theme.unit
            part: root.view.btn_close
            text: "Close"
            iconName: "close"
            showsText: false
            flat: true
            onChrome: true
        }
        ColumnLayout {
            id: column
            x: 5 * Theme.unit
            y: close.y + close.height + 2 * Theme.unit
            width: parent.width - 2 * x
            spacing: 3 * Theme.unit
        }
    }
}
