import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COLLECTION_EVENT]"
    tone: "gold"
    frameHeight: 1680
    tag: "CollectionEventHomeDialog"
    spacing: Theme.smallGap

    component TabBadge: Badge { visible: false }
    component Value: Label { size: Theme.smallText }

    Paragraph { objectName: "descriptionText"; size: Theme.smallText; Layout.fillWidth: true }
    TabBar {
        tone: "gold"
        Layout.fillWidth: true

        Tab { key: "[COLLECTION_EVENT_TAB_RANKING]"; value: 0; TabBadge {} }
        Tab { key: "[COLLECTION_EVENT_TAB_MILESTONE]"; value: 1; TabBadge {} }
        Tab { key: "[COLLECTION_EVENT_TAB_BONUS]"; value: 2; TabBadge {} }
    }
    RowLayout {
        objectName: "informationPanel"
        spacing: Theme.gap
        Layout.fillWidth: true

        Chip { objectName: "subEventTypeText"; tone: "coral" }
        Label { key: "[RANKING_GROUP]"; size: Theme.smallText; color: Theme.softInk }
        Value { objectName: "groupIdText" }
        Item { Layout.fillWidth: true }
        Amount { objectName: "holdingPeriodText"; address: "Icon/clock"; size: Theme.smallText }
    }
    ColumnLayout {
        objectName: "rankingPanel"
        spacing: Theme.smallGap
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignRight

            Button { objectName: "detailButton"; key: "[COLLECTION_EVENT_RULE]"; tone: "water"; small: true; implicitWidth: 220 }
            Button { objectName: "rankingRewardButton"; key: "[RANKING_REWARD]"; tone: "gold"; small: true; implicitWidth: 280 }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecyclingList { objectName: "rankingInfiniteScroll"; anchors.fill: parent; cell: Component { RankingRow { hasFashionCheck: false } } }
            Note { objectName: "warningText"; anchors.centerIn: parent; width: parent.width - 2 * Theme.margin; visible: false }
        }
        RankingRow { objectName: "myScrollItem"; color: Theme.butter; hasOfferButton: false; Layout.fillWidth: true }
        Card {
            objectName: "myScrollCautionPanel"
            color: Theme.blush
            implicitHeight: 150
            visible: false
            Layout.fillWidth: true

            Paragraph { objectName: "myScrollCautionText"; anchors { fill: parent; margins: 18 } size: Theme.smallText }
        }
        Note { objectName: "cautionText"; Layout.fillWidth: true }
    }
    ColumnLayout {
        objectName: "milestonePanel"
        spacing: Theme.smallGap
        visible: false
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Label { key: "[COLLECTION_EVENT_RECEIVABLE]"; size: Theme.smallText; color: Theme.softInk }
            Chip { objectName: "receivableMilestoneRewardCountText"; tone: "gold"; size: Theme.bodyText }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "receiveAllButton"
                key: "[RECEIVE_ALL]"
                small: true
                implicitWidth: 260

                GrayOut { objectName: "receiveAllButtonGrayOutPanel"; clickable: true; radius: height / 2; visible: false }
            }
        }
        RecyclingList { objectName: "milestoneRewardInfiniteScroll"; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    ColumnLayout {
        objectName: "bonusPanel"
        spacing: Theme.smallGap
        visible: false
        Layout.fillWidth: true
        Layout.fillHeight: true

        Card {
            implicitHeight: 190
            Layout.fillWidth: true

            RowLayout {
                anchors { fill: parent; margins: 20 }
                spacing: Theme.gap

                ColumnLayout {
                    spacing: 0
                    Label { key: "[COLLECTION_EVENT_TOTAL_BONUS]"; size: Theme.smallText; color: Theme.softInk }
                    Label { objectName: "totalEffectText"; size: Theme.hugeText; color: Theme.pine }
                }
                Item { Layout.fillWidth: true }
                IconButton { objectName: "bonusInformationButton"; icon: "Icon/question"; tone: "water"; size: 84 }
                Button { objectName: "bonusDetailButton"; key: "[COLLECTION_EVENT_BONUS_DETAIL]"; tone: "gold"; small: true; implicitWidth: 240 }
            }
        }
        Section {
            Layout.fillWidth: true

            RowLayout {
                Label { key: "[COLLECTION_EVENT_MAIN_BONUS]"; size: Theme.bodyText; Layout.fillWidth: true }
                Chip { objectName: "mainEffectNumText"; tone: "leaf" }
                Value { objectName: "mainEffectText"; color: Theme.pine }
            }
            Note { objectName: "mainEffectDescriptionText"; Layout.fillWidth: true }
            RecyclingList { objectName: "mainEffectInfiniteScroll"; horizontal: true; enableAnimation: false; Layout.fillWidth: true; Layout.fillHeight: false; Layout.preferredHeight: 190 }
        }
        Section {
            Layout.fillWidth: true

            RowLayout {
                Label { key: "[COLLECTION_EVENT_SUB_BONUS]"; size: Theme.bodyText; Layout.fillWidth: true }
                Chip { objectName: "subEffectNumText"; tone: "leaf" }
                Value { objectName: "subEffectText"; color: Theme.pine }
            }
            Note { objectName: "subEffectDescriptionText"; Layout.fillWidth: true }
            RecyclingList { objectName: "subEffectInfiniteScroll"; horizontal: true; enableAnimation: false; emptyKey: "[COLLECTION_EVENT_NO_BRAND]"; Layout.fillWidth: true; Layout.fillHeight: false; Layout.preferredHeight: 170 }
        }
        PartnerBonusPanel { objectName: "shareUserPointBonusPanel"; Layout.alignment: Qt.AlignHCenter }
        Item { Layout.fillHeight: true }
        Button { objectName: "gachaButton"; key: "[COLLECTION_EVENT_GO_GACHA]"; tone: "gold"; icon: "Icon/gacha"; Layout.alignment: Qt.AlignHCenter }
    }
}
