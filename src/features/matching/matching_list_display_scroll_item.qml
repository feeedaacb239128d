import QtQuick
import QtQuick.Layouts
import Velmora

// A received offer in the list: the sender's card between the buttons that deny and accept it.
Item {
    width: 960
    height: 860

    MatchingCard {
        objectName: "matchingSwipeItemRT"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 10 }
    }
    IconButton {
        objectName: "denyButton"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 24 }
        icon: "Icon/close"
        tone: "water"
        size: 150

        GrayOut { objectName: "denyButtonGrayoutPanel"; radius: width / 2; visible: false }
    }
    IconButton {
        objectName: "acceptButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 24 }
        icon: "Icon/heart"
        tone: "coral"
        size: 150

        GrayOut { objectName: "acceptButtonGrayoutPanel"; radius: width / 2; visible: false }
    }
}
