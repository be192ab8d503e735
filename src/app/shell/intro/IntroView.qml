import QtQuick

Rectangle {
    id: root

    required property QtObject view

    color: Theme.paper

    ImageSlider {
        view: root.view.portraitSlider
    }
    ImageSlider {
        view: root.view.landscapeSlider
    }
}
