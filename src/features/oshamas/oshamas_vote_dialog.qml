import QtQuick
import QtQuick.Layouts
import Velmora

// Voting: the votes left and the majority count, the two entries over a "vs", and, once the votes are spent, a vote
// ticket for sale.
DialogFrame {
    titleKey: "[OSHAMAS_VOTE]"
    tone: "coral"
    frameHeight: 1720
    tag: "OshamasVoteDialog"

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Label { objectName: "themeText"; size: Theme.largeText; Layout.fillWidth: true }
        Label { key: "[OSHAMAS_REST_VOTE]"; size: Theme.smallText; color: Theme.softInk }
        Chip { objectName: "voteCountText"; tone: "coral" }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Label { key: "[OSHAMAS_MAJORITY_COUNT]"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "majorityVoteNumText"; size: Theme.smallText; Layout.fillWidth: true }
    }
    Paragraph { objectName: "upperInfoText"; centered: true; Layout.fillWidth: true }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            objectName: "detailPanel"
            anchors.fill: parent

            // Under the cards, so that the chosen one covers it as it comes to the middle.
            Item {
                objectName: "vsEffectParent"
                anchors.centerIn: parent
                width: 1
                height: 1

                OutlinedLabel { objectName: "vsText"; anchors.centerIn: parent; text: "VS"; size: Theme.hugeText; color: Theme.coral }
            }
            // Apart by the width of the "VS", which stands between them.
            AvatarPanel { objectName: "leftAvatarPanel"; x: parent.width / 2 - width - 60; anchors.verticalCenter: parent.verticalCenter; width: 370; opacity: 0 }
            AvatarPanel { objectName: "rightAvatarPanel"; x: parent.width / 2 + 60; anchors.verticalCenter: parent.verticalCenter; width: 370; opacity: 0 }
        }
        ColumnLayout {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Paragraph { objectName: "noRestVoteText"; key: "[OSHAMAS_NO_REST_VOTE]"; centered: true; size: Theme.largeText; color: Theme.softInk; Layout.fillWidth: true; visible: false }
            ShopRow { objectName: "shopScrollItem"; Layout.fillWidth: true; visible: false }
        }
    }
    buttons: RowLayout {
        spacing: Theme.gap

        Button { objectName: "contestButton"; key: "[OSHAMAS_HOME]"; tone: "coral"; implicitWidth: 380 }
    }
}
