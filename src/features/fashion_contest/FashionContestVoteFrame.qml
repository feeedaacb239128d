import QtQuick
import QtQuick.Layouts
import Velmora

// The voting dialog: the count of the day's votes, the two entries over a "vs", and, once the votes are spent, the
// own entry's boost panel or a word that none are left.
DialogFrame {
    property real cardAreaHeight: 1000

    titleKey: "[FASHION_CONTEST_VOTE]"
    tone: "coral"
    frameHeight: 1720

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Label { objectName: "themeText"; size: Theme.largeText; Layout.fillWidth: true }
        Label { key: "[FASHION_CONTEST_VOTE_COUNT]"; size: Theme.smallText; color: Theme.softInk }
        Chip { objectName: "voteCountText"; tone: "coral" }
    }
    Label { objectName: "termText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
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

                OutlinedLabel { anchors.centerIn: parent; text: "VS"; size: Theme.hugeText; color: Theme.coral }
            }
            Item { objectName: "avatarPanelParent"; anchors.centerIn: parent; width: 1; height: 1 }
        }
        FashionContestBoostPanel { objectName: "boostPanel"; anchors { left: parent.left; right: parent.right; top: parent.top } visible: false }
        Paragraph {
            objectName: "noRestVoteNumText"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            key: "[FASHION_CONTEST_NO_REST_VOTE]"
            centered: true
            size: Theme.largeText
            color: Theme.softInk
            visible: false
        }
    }
    buttons: RowLayout {
        spacing: Theme.gap

        Button { objectName: "contestButton"; key: "[FASHION_CONTEST_HOME]"; tone: "coral"; implicitWidth: 380 }
        Button { objectName: "ruleButton"; key: "[FASHION_CONTEST_RULE]"; tone: "water"; implicitWidth: 380 }
    }
}
