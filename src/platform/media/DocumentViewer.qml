import QtQuick
import QtQuick.Templates as T

ListView {
    id: root

    required property QtObject view
    readonly property real margin: 2 * Theme.unit

    model: visible ? view.pages : []
    topMargin: margin
    bottomMargin: margin
    spacing: margin
    cacheBuffer: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: ScrollMark {
    }

    delegate: Item {
        id: page

        required property int index
        required property QtObject modelData

        width: root.width
        height: Math.round(sheet.width / modelData.aspectRatio)

        Rectangle {
            anchors.fill: sheet
            anchors.margins: -1
            color: Theme.line
        }
        Painted {
            id: sheet
            x: root.margin
            width: Math.max(1, page.width - 2 * root.margin)
            height: page.height
            view: page.modelData
            Accessible.role: Accessible.Graphic
            Accessible.name: "Page " + (page.index + 1)
        }
    }
}
