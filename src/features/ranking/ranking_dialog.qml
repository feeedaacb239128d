import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    component RewardButton: Button {
        property alias grayOut: cover.objectName

        small: true
        implicitWidth: 270
        trailingRoom: badge.visible ? badge.width + badge.anchors.rightMargin : 0
        Layout.fillWidth: true
        Layout.minimumWidth: leastWidth
        Layout.maximumWidth: implicitWidth

        Badge { id: badge; visible: false }
        // Only a look: the tap still reaches the button, and the server decides.
        GrayOut { id: cover; clickable: true; radius: height / 2; visible: false }
    }

    titleKey: "[RANKING]"
    tone: "gold"
    frameHeight: 1680
    tag: "RankingDialog"
    spacing: Theme.smallGap

    TabBar {
        tone: "gold"
        Layout.fillWidth: true

        Tab { key: "[RANKING_TAB_GP]"; value: 0; tone: "leaf"; Badge { visible: false } }
        Tab { key: "[RANKING_TAB_HGP]"; value: 1; tone: "coral"; Badge { visible: false } }
        Tab { key: "[RANKING_TAB_BATTLE]"; value: 2; tone: "water"; Badge { visible: false } }
    }
    // Where the battles' tab adds its own button, the buttons narrow so that the group's number keeps its room, each
    // no further than its caption reads whole beside its badge.
    RowLayout {
        spacing: Theme.smallGap
        Layout.fillWidth: true

        RewardButton { objectName: "dailyBonusButton"; key: "[RANKING_DAILY_BONUS]"; tone: "gold"; grayOut: "dailyBonusButtonGrayOutPanel" }
        Item {
            objectName: "rankingRewardButtonBase"
            implicitWidth: 270
            implicitHeight: 84
            Layout.fillWidth: true
            Layout.minimumWidth: rankingReward.leastWidth
            Layout.maximumWidth: implicitWidth

            RewardButton {
                id: rankingReward
                objectName: "rankingRewardButton"
                anchors.fill: parent
                key: "[RANKING_RECEIVE_REWARD]"
                grayOut: "rankingRewardButtonGrayOutPanel"
            }
        }
        Item {
            objectName: "rewardButtonBase"
            implicitWidth: 84
            implicitHeight: 84

            IconButton { objectName: "rewardButton"; anchors.fill: parent; icon: "Icon/present"; size: 84 }
        }
        Button {
            objectName: "battleCrumbRewardButton"
            key: "[RANKING_CRUMB_REWARD]"
            tone: "water"
            small: true
            // Its short caption leaves the daily bonus's the room that it needs.
            implicitWidth: 190
            trailingRoom: crumbBadge.visible ? crumbBadge.width + crumbBadge.anchors.rightMargin : 0
            Layout.fillWidth: true
            Layout.minimumWidth: leastWidth
            Layout.maximumWidth: Math.max(implicitWidth, leastWidth)
            visible: false

            Badge { id: crumbBadge; visible: false }
        }
        Item { Layout.fillWidth: true }
        Label { key: "[RANKING_GROUP]"; size: Theme.tinyText; color: Theme.softInk }
        Chip { objectName: "groupNo"; tone: "stone" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "infiniteScroll"; anchors.fill: parent }
        Note {
            objectName: "warningTextPanel"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            key: "[RANKING_EMPTY]"
            visible: false
        }
    }
    RankingRow { objectName: "myScrollItem"; color: Theme.butter; Layout.fillWidth: true }
    Note { objectName: "cautionText"; Layout.fillWidth: true }
}
