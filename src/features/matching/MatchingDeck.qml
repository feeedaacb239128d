import QtQuick
import QtQuick.Layouts
import Velmora

// The cards and the three reactions to the front one: pass, super offer and offer.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Item {
        objectName: "cardParent"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: -70 }
    }
    Paragraph {
        objectName: "alertText"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        size: Theme.largeText
        color: Theme.softInk
        visible: false
    }
    RowLayout {
        id: buttons
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 70

        Reaction { objectName: "ignoreButton"; icon: "Icon/close"; tone: "water"; panel: "ignoreButtonGrayoutPanel" }
        Reaction { objectName: "superOfferButton"; icon: "Icon/star"; tone: "gold"; size: 124; panel: "superOfferButtonGrayoutPanel" }
        Reaction { objectName: "offerButton"; icon: "Icon/heart"; tone: "coral"; panel: "offerButtonGrayoutPanel" }
    }

    component Reaction: IconButton {
        property alias panel: grayOut.objectName

        size: 150

        GrayOut { id: grayOut; radius: width / 2 }
    }
}
