import QtQuick

Rectangle {
    required property QtObject view

    color: Theme.paper
}
