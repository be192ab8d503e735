import QtQuick
import QtQuick.Templates as T

Rectangle {
    id: root

    required property QtObject view

    color: Theme.paper

    TitleBar {
        id: bar
        width: parent.width
        title: root.view.title
    }

    ListView {
        id: list

        readonly property QtObject part: root.view.list_lessons

        function followPart() {
            if (part.verticalScrollPosition === contentY - originY)
                return;
            forceLayout();
            contentY = originY + Math.max(0, Math.min(part.verticalScrollPosition, contentHeight - height));
        }

        anchors.fill: parent
        anchors.topMargin: bar.height
        model: part.items
        reuseItems: true
        cacheBuffer: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Component.onCompleted: Qt.callLater(followPart)

        T.ScrollBar.vertical: ScrollMark {
        }

        delegate: LibraryLessonRenderer {
            width: list.width
            imageCache: root.view.imageCache
            selected: index === list.part.selectedIndex
            onClicked: {
                list.part.scrollTo(list.contentY - list.originY);
                list.part.choose(index);
            }
        }

        Connections {
            function onVerticalScrollPositionChanged() {
                list.followPart();
            }

            target: list.part
        }
    }

    Column {
        anchors.centerIn: list
        width: parent.width - 8 * Theme.unit
        spacing: 2 * Theme.unit

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.view.lbl_loading.visible
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.view.lbl_noLessons.visible
            name: "music"
            size: 56
            color: Theme.chromeMutedText
        }
        Repeater {
            model: [root.view.lbl_loading, root.view.lbl_noLessons]

            PlainText {
                required property QtObject modelData

                width: parent.width
                part: modelData
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.mutedText
            }
        }
    }
}
