import QtQuick

Rectangle {
    id: root

    required property QtObject view

    implicitHeight: view.height
    visible: view.visible
    color: Qt.rgba(0, 0, 0, 0.75)
    Accessible.name: "Piano keyboard"

    Repeater {
        model: root.view.keys

        Painted {
            id: key

            required property QtObject modelData

            view: modelData
            x: modelData.frame.x
            width: modelData.frame.width
            height: modelData.frame.height
            Accessible.role: Accessible.Button
            Accessible.name: modelData.name

            MultiPointTouchArea {
                anchors.fill: parent
                maximumTouchPoints: 1
                onPressed: key.modelData.touch()
                onUpdated: points => {
                    if (!key.contains(Qt.point(points[0].x, points[0].y)))
                        key.modelData.letGo();
                }
                onReleased: key.modelData.letGo()
                onCanceled: key.modelData.letGo()
            }
        }
    }
}
