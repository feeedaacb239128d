import QtQuick
import Velmora

// A grey layer over the whole screen, and the balloon with the hint low on it.
Item {
    anchors.fill: parent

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

        // Who speaks: the hint mark on a round face, over the balloon's corner.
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
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 300 }
            width: 960
            height: 300

            TutorialBalloon { objectName: "tutorialBalloon"; anchors.fill: parent }
        }
    }
}
