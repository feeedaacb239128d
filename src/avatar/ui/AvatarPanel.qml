import QtQuick
import Velmora

// An avatar's card, for an AvatarPanelScrollItem. Give it a width; its picture keeps the shape of a thumbnail,
// and it grows by the captions that it shows below that.
Item {
    id: card

    readonly property int border: 8
    // How far the ground and the captions reach out to the left, under a partner's card, which then has no ground of its own.
    property real captionReach: 0
    property bool hasGround: true

    implicitWidth: 320
    implicitHeight: portrait.height + 2 * border + (captions.height > 0 ? captions.height + 2 * border : 0)

    Panel { anchors { fill: parent; leftMargin: -card.captionReach } z: -1; visible: card.hasGround; radius: Theme.smallRadius; color: Theme.white; borderColor: Theme.outline; borderWidth: Theme.thinLine }
    Panel {
        id: portrait
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: card.border }
        height: width * 820 / 450
        color: Theme.sky
        bottomColor: Theme.mint

        Picture { objectName: "backgroundImage"; anchors.fill: parent; fillMode: Picture.Stretch }
        Picture { objectName: "emptySprite"; anchors.fill: parent; address: "Avatar/Silhouette" }
        Picture { objectName: "avatarImage"; anchors.fill: parent }
    }
    // Rounds off the corners of the pictures.
    Panel {
        anchors { fill: portrait; margins: Theme.thinLine - card.border }
        radius: Theme.smallRadius - Theme.thinLine
        color: "transparent"
        borderColor: Theme.white
        borderWidth: card.border
    }
    TapArea { objectName: "panelButton"; anchors.fill: parent }

    Chip { objectName: "avatarTag"; x: 18; y: 18; visible: false; tone: "water" }
    Panel {
        objectName: "scorePanel"
        anchors { top: parent.top; right: parent.right; margins: 18 }
        width: score.width + 20
        height: 44
        radius: height / 2
        color: Theme.white
        visible: false

        Row {
            id: score
            anchors.centerIn: parent
            spacing: 4

            Icon { anchors.verticalCenter: parent.verticalCenter; size: 34; address: "Icon/heart" }
            Label { objectName: "scoreText"; anchors.verticalCenter: parent.verticalCenter; size: Theme.smallText }
        }
    }
    Icon { objectName: "heartImage"; anchors.centerIn: portrait; size: card.width * 0.6; address: "Icon/heart"; visible: false }

    Column {
        id: captions
        anchors { left: parent.left; right: parent.right; top: portrait.bottom; margins: 18; topMargin: card.border; leftMargin: 18 - card.captionReach }
        spacing: 6

        Panel {
            objectName: "extraInfoPanel"
            width: parent.width
            height: 48
            radius: height / 2
            color: Theme.butter
            visible: false

            Label {
                objectName: "extraInfoTitleText"
                anchors { left: parent.left; right: extraValue.left; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 4 }
                size: Theme.tinyText
            }
            Label {
                id: extraValue
                objectName: "extraInfoValueText"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 12 }
                size: Theme.smallText
                color: Theme.berry
            }
        }
        Panel {
            width: parent.width
            height: 48
            radius: height / 2
            color: Theme.parchment
            visible: info.text !== ""

            Label { id: info; objectName: "infoText"; anchors { fill: parent; leftMargin: 14; rightMargin: 14 } size: Theme.smallText; centered: true }
        }
        // Only a look: the tap goes to the card.
        Face {
            objectName: "voteButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 260)
            height: 80
            tone: "coral"
            visible: false

            Label { anchors { fill: parent; margins: 16; topMargin: 8 } key: "[AVATAR_PANEL_VOTE]"; centered: true; color: Theme.white }
        }
        Button { objectName: "deckChangeButton"; anchors.horizontalCenter: parent.horizontalCenter; width: Math.min(parent.width, 300); small: true; tone: "cream"; icon: "Icon/dress_up"; visible: false }
    }
}
