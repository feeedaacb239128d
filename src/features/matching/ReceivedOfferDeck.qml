import QtQuick
import QtQuick.Layouts
import Velmora

// A stack of the cards of received offers, between deny and accept. `prefix` names its parts: "" or "super".
Item {
    id: deck

    property string prefix: ""
    function named(part) { return prefix === "" ? part : prefix + part.charAt(0).toUpperCase() + part.slice(1) }

    objectName: "panel"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Item {
        objectName: deck.named("receivePanelCardParent")
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: -70 }
    }
    Paragraph {
        objectName: deck.named("receivePanelAlertText")
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        size: Theme.largeText
        color: Theme.softInk
        visible: false
    }
    RowLayout {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 200

        IconButton {
            objectName: deck.named("denyButton")
            icon: "Icon/close"
            tone: "water"
            size: 150

            GrayOut { objectName: deck.named("denyButtonGrayOutPanel"); radius: width / 2 }
        }
        IconButton {
            objectName: deck.named("acceptButton")
            icon: "Icon/heart"
            tone: "coral"
            size: 150

            GrayOut { objectName: deck.named("acceptButtonGrayOutPanel"); radius: width / 2 }
        }
    }
}
