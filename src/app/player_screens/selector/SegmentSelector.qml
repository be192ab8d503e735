import QtQuick
import QtQuick.Templates as T

Rectangle {
    id: root

    required property QtObject view

    component Steps: ListView {
        required property QtObject part
        readonly property int currentStep: part.selectedIndex

        function showCurrentStep() {
            positionViewAtIndex(currentStep, ListView.Contain);
        }

        anchors.fill: parent
        anchors.topMargin: toggle.height
        model: part.items
        cacheBuffer: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onCountChanged: showCurrentStep()
        onHeightChanged: {
            positionViewAtBeginning();
            showCurrentStep();
        }
        onCurrentStepChanged: showCurrentStep()
    }

    width: view.width
    color: "#EEEEEE"
    clip: true

    Steps {
        visible: root.view.box_content.visible
        part: root.view.list_segments

        T.ScrollBar.vertical: ScrollMark {
        }

        delegate: SegmentSelectorItemRenderer {
        }
    }
    Steps {
        visible: root.view.box_minifiedContent.visible
        part: root.view.list_miniSegments

        delegate: SegmentSelectorMiniItemRenderer {
        }
    }

    PartButton {
        id: toggle
        width: parent.width
        height: 48
        part: root.view.btn_toggle
        text: root.view.box_content.visible ? "Hide the steps" : "Show the steps"

        background: Rectangle {
            color: toggle.down || toggle.hovered || toggle.visualFocus ? Theme.chromePressed : Theme.chromeRaised
        }

        PlainText {
            x: 2 * Theme.unit
            width: arrow.x - x
            anchors.verticalCenter: parent.verticalCenter
            visible: root.view.box_content.visible
            text: root.view.lbl_title.text
            color: Theme.chromeText
            font.weight: Font.DemiBold
        }
        PlainText {
            id: arrow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2
            width: 60
            horizontalAlignment: Text.AlignHCenter
            part: root.view.lbl_toggle
            color: Theme.chromeText
            font.pixelSize: Theme.titleSize
        }
    }
}
