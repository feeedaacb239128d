import QtQuick
import QtQuick.Layouts
import Velmora

// A possible partner: the outfit on its card ground, with name, profile line, purposes and marks, and the stamps of
// the reaction a swipe heads for. MatchingCardItem fills it.
Item {
    id: card

    // Only a card that follows the finger has the area that takes it.
    property bool draggable: false

    width: 520
    height: 780

    DragArea { objectName: card.draggable ? "dragArea" : ""; anchors.fill: parent; visible: card.draggable }
    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.white
        borderColor: Theme.outline
        borderWidth: Theme.line
        lipColor: Theme.sand
        lipHeight: 8
    }
    Item {
        id: portrait
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        height: 520
        clip: true

        Rectangle { anchors.fill: parent; color: Theme.sky }
        Picture { objectName: "avatarBackgroundImage"; anchors.fill: parent; fillMode: Picture.Crop }
        Picture {
            objectName: "avatarImage"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            height: parent.height
            width: height * 450 / 820
        }
    }
    Panel {
        objectName: "superOfferFrame"
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        borderColor: Theme.gold
        borderWidth: 12
        visible: false
    }
    Row {
        anchors { left: portrait.left; top: portrait.top; margins: 10 }
        spacing: 4

        Repeater {
            model: 3
            Icon { objectName: "ribbonImage"; size: 64; visible: false }
        }
    }
    Item {
        objectName: "emblemPanel"
        anchors { right: portrait.right; top: portrait.top; margins: 12 }
        width: 84
        height: 84

        TapArea { objectName: "emblemDetailButton"; anchors.fill: parent; visible: false }
    }
    Column {
        anchors { right: portrait.right; bottom: portrait.bottom; margins: 12 }
        spacing: 10

        IconButton { objectName: "detailButton"; icon: "Icon/info"; tone: "cream"; size: 76 }
        IconButton { objectName: "shadowBanButton"; icon: "Icon/alert"; tone: "berry"; size: 64; visible: false }
        IconButton { objectName: "matchingBoostButton"; icon: "Icon/sparkle"; tone: "gold"; size: 64; visible: false }
    }
    Button {
        objectName: "deckChangeButton"
        anchors { left: portrait.left; bottom: portrait.bottom; margins: 12 }
        width: 230
        small: true
        tone: "cream"
        icon: "Icon/swap"

        Label { objectName: "deckButtonText"; visible: false }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: portrait.bottom; bottom: parent.bottom; margins: 18; topMargin: 10 }
        spacing: 6

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Label { objectName: "nameText"; size: Theme.largeText; bold: true; Layout.fillWidth: true }
            Icon { objectName: "ageVerificationImage"; address: "Icon/verify"; size: 48; visible: false }
        }
        Label { objectName: "profileText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
        Flow {
            spacing: 6
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Repeater {
                model: 7
                Chip { objectName: "purposeTag"; tone: "coral"; visible: false }
            }
        }
    }
    Stamp { objectName: "offerImage"; icon: "Icon/heart"; tone: "coral"; rotation: -14; anchors { left: parent.left; top: parent.top; margins: 40 } }
    Stamp { objectName: "ignoreImage"; icon: "Icon/close"; tone: "water"; rotation: 14; anchors { right: parent.right; top: parent.top; margins: 40 } }
    Stamp { objectName: "superOfferImage"; icon: "Icon/star"; tone: "gold"; anchors { horizontalCenter: parent.horizontalCenter; bottom: portrait.bottom; bottomMargin: 60 } }

    component Stamp: Panel {
        property alias icon: mark.address
        property string tone: "coral"

        width: 170
        height: 170
        radius: 85
        opacity: 0
        color: Theme.white
        borderColor: Theme.tones[tone].face
        borderWidth: 12

        Icon { id: mark; anchors.centerIn: parent; size: 110 }
    }
}
