import QtQuick
import Velmora

// The grey layer with the balloon, and the blockers that keep taps away from what the step does not want touched.
Item {
    anchors.fill: parent

    TapArea { objectName: "tapBlocker"; anchors.fill: parent; visible: false }
    TapArea {
        objectName: "headerBlocker"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 260
        visible: false
    }
    TapArea {
        objectName: "footerBlocker"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 300
        visible: false
    }
    TapArea {
        objectName: "upperUIBlocker"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 260 }
        height: 420
        visible: false
    }
    TapArea {
        objectName: "lowerUIBlocker"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 300 }
        height: 420
        visible: false
    }
    Rectangle {
        objectName: "grayoutPanelCanvas"
        anchors.fill: parent
        color: Theme.veil
        visible: false

        TapArea { anchors.fill: parent }
    }
    Item {
        objectName: "messagePanelCanvas"
        anchors.fill: parent
        visible: false

        // Who speaks: a mark on a round face, over the balloon's corner.
        Face {
            anchors { left: balloonSlot.left; bottom: balloonSlot.top; leftMargin: 30; bottomMargin: -30 }
            z: 1
            width: 120
            height: 120
            tone: "gold"

            Icon { anchors.centerIn: parent; address: "Icon/help"; size: 76 }
        }
        Item {
            id: balloonSlot
            objectName: "balloonSlot"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 300 }
            width: 960
            height: 300

            TutorialBalloon { objectName: "tutorialBalloon"; anchors.fill: parent }
        }
    }
}
