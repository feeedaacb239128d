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

        Icon {
            anchors { left: balloonSlot.left; bottom: balloonSlot.top; leftMargin: 30; bottomMargin: -24 }
            address: "Icon/help"
            size: 120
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
