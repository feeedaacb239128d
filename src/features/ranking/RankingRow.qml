import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a RankingScrollItem: the place with its medal, one face or a pair's two, the name over the score, and
// at the end an offer button, a fashion check or a reward.
ListRow {
    id: row

    property bool hasOfferButton: true
    property bool hasFashionCheck: true

    implicitWidth: 900
    implicitHeight: 170

    Item {
        Layout.preferredWidth: 100
        Layout.fillHeight: true

        Icon {
            objectName: "rankImage"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -6 }
            size: 78
            visible: false
        }
        Label {
            objectName: "rankText"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            size: Theme.smallText
            centered: true
        }
    }
    Thumbnail { objectName: "myThumbnailIcon"; size: 96 }
    // Only pairs show a heart and a second face, so they are made for the first pair that the row shows.
    Item {
        objectName: "heartImage"

        property Component part: Icon { anchors.fill: parent; address: "Icon/heart"; size: 26 }

        implicitWidth: 26
        implicitHeight: 26
        visible: false
        Layout.alignment: Qt.AlignCenter
        Layout.leftMargin: -12
        Layout.rightMargin: -12
    }
    Item {
        objectName: "shareUserThumbnailIcon"

        property Component part: Thumbnail { anchors.fill: parent; size: 96 }

        implicitWidth: 96
        implicitHeight: 96
        visible: false
        Layout.alignment: Qt.AlignCenter
    }
    Item {
        objectName: "nameAndDescriptionTextPanel"

        property real panelWidth: 402

        Layout.preferredWidth: panelWidth
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors { fill: parent; leftMargin: 6 }
            spacing: 0

            Label { objectName: "nameText"; Layout.fillWidth: true; size: Theme.smallText }
            Label { objectName: "descriptionText"; Layout.fillWidth: true; color: Theme.softInk; size: Theme.bodyText }
        }
    }
    Button {
        objectName: row.hasOfferButton ? "offerButton" : ""
        visible: row.hasOfferButton
        key: "[RANKING_OFFER]"
        tone: "coral"
        small: true
        implicitWidth: 150
    }
    Item {
        id: fashionCheckBase

        objectName: row.hasFashionCheck ? "fashionCheckButtonBase" : ""
        visible: false
        Layout.preferredWidth: 92
        Layout.preferredHeight: 92
    }
    // The reward's place. A row without a fashion check keeps its pair's button here, where the reward would be. Empty,
    // it takes no room: it stays visible, so that what it holds tells whether it is shown, and gives back its spacing.
    Item {
        id: trailing

        readonly property bool holds: icon.visible || (!row.hasFashionCheck && pairButton.visible)

        Layout.preferredWidth: holds ? 100 : 0
        Layout.preferredHeight: 100
        Layout.leftMargin: holds ? 0 : -20

        // Made for the first reward that the row shows: most rankings have none.
        Item {
            id: icon

            objectName: "rewardIcon"

            property Component part: ItemIcon { anchors.centerIn: parent; size: 100 }

            anchors.fill: parent
            visible: false
        }
    }
    IconButton {
        id: pairButton

        objectName: "button"
        parent: row.hasFashionCheck ? fashionCheckBase : trailing
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        size: 92
        icon: "Icon/dress_up"
        visible: false
    }
}
