import QtQuick
import QtQuick.Layouts
import Velmora

// The event's home: the banner with the theme, the kind of entry, the group and the term, the garden's entered outfits
// with their points, and the ways to enter, vote, look back on the votes and boost.
DialogFrame {
    component HomeButton: Button {
        property alias grayOut: cover.objectName

        small: true
        Layout.fillWidth: true

        Badge { visible: false }
        // Only a look: the tap still reaches the button, which says why it cannot help.
        GrayOut { id: cover; clickable: true; radius: height / 2; visible: false }
    }

    // One kind of bonus: its count and value, what it is, its boxes and the way to its detail.
    component BonusSection: Section {
        property alias titleKey: title.key
        property string prefix
        property alias detailName: detail.objectName

        Layout.fillWidth: true

        RowLayout {
            Label { id: title; size: Theme.bodyText; Layout.fillWidth: true }
            Chip { objectName: prefix + "EffectNumText"; tone: "leaf" }
            Label { objectName: prefix + "EffectText"; size: Theme.bodyText; color: Theme.pine }
            Button { id: detail; key: "[COLLECTION_EVENT_BONUS_DETAIL]"; tone: "gold"; small: true; implicitWidth: 200 }
        }
        Note { objectName: prefix + "EffectDescriptionText"; Layout.fillWidth: true }
        RecyclingList { objectName: prefix + "EffectInfiniteScroll"; horizontal: true; enableAnimation: false; emptyKey: "[OSHAMAS_NO_BONUS_GACHA]"; Layout.fillWidth: true; Layout.fillHeight: false; Layout.preferredHeight: 190 }
    }

    titleKey: "[OSHAMAS]"
    tone: "coral"
    frameHeight: 1720
    tag: "OshamasHomeDialog"
    spacing: Theme.smallGap

    Panel {
        implicitHeight: 280
        radius: Theme.smallRadius
        color: Theme.blush
        Layout.fillWidth: true

        Picture { objectName: "bannerImage"; anchors.fill: parent; fillMode: Picture.Crop }
    }
    Label { objectName: "themeText"; size: Theme.largeText; centered: true; Layout.fillWidth: true }
    TabBar {
        tone: "coral"
        Layout.fillWidth: true

        Tab { key: "[OSHAMAS_TAB_MAIN]"; value: 0; Badge { visible: false } }
        Tab { key: "[COLLECTION_EVENT_TAB_RANKING]"; value: 1; Badge { visible: false } }
        Tab { key: "[OSHAMAS_TAB_MILESTONE]"; value: 2; Badge { visible: false } }
        Tab { key: "[COLLECTION_EVENT_TAB_BONUS]"; value: 3; Badge { visible: false } }
    }
    RowLayout {
        objectName: "informationPanel"
        spacing: Theme.gap
        Layout.fillWidth: true

        Chip { objectName: "subEventTypeText"; tone: "coral" }
        Label { key: "[RANKING_GROUP]"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "groupIdText"; size: Theme.smallText }
        Item { Layout.fillWidth: true }
        Amount { objectName: "holdingPeriodText"; address: "Icon/clock"; size: Theme.smallText }
    }
    ColumnLayout {
        objectName: "mainTabContentPanel"
        spacing: Theme.smallGap
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Well {
                anchors.fill: parent

                RecyclingList { objectName: "avatarInfiniteScroll"; anchors { fill: parent; margins: 6 } inlineItemCount: 3; inlineItemPadding: 12; emptyKey: "[OSHAMAS_NO_ENTRY]"; cell: AvatarPanel { width: 262; height: width * 820 / 450 + 96 } }
            }
            Card {
                objectName: "entryPanel"
                anchors.fill: parent
                color: Theme.butter
                visible: false

                ColumnLayout {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.gap

                    Item { Layout.fillHeight: true }
                    Heading { key: "[OSHAMAS_ENTRY_PANEL_TITLE]"; Layout.fillWidth: true }
                    Paragraph { key: "[OSHAMAS_ENTRY_PANEL_TEXT]"; centered: true; Layout.fillWidth: true }
                    Button { objectName: "entryPanelButton"; key: "[OSHAMAS_ENTRY_PANEL_BUTTON]"; tone: "coral"; Layout.alignment: Qt.AlignHCenter }
                    Item { Layout.fillHeight: true }
                }
            }
        }
        Note { objectName: "mainTabCautionText"; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Label { key: "[OSHAMAS_MAJORITY_COUNT]"; size: Theme.smallText; color: Theme.softInk }
            Chip { objectName: "votingAdditionalPointText"; tone: "gold" }
            Item { Layout.fillWidth: true }
        }
        HomeButton { objectName: "voteButton"; key: "[OSHAMAS_VOTE]"; tone: "coral"; small: false; grayOut: "voteButtonGrayoutPanel" }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            HomeButton { objectName: "votedHistoryButton"; key: "[OSHAMAS_VOTED_HISTORY]"; tone: "water"; grayOut: "votedHistoryButtonGrayoutPanel" }
            HomeButton { objectName: "boostButton"; key: "[OSHAMAS_BOOST]"; tone: "gold"; grayOut: "boostButtonGrayoutPanel" }
            HomeButton {
                objectName: "entryButton"
                tone: "leaf"
                grayOut: "entryButtonGrayoutPanel"

                Label { objectName: "entryButtonText"; anchors { centerIn: parent; verticalCenterOffset: -4 } size: Theme.smallText; color: Theme.ink }
            }
        }
    }
    ColumnLayout {
        objectName: "rankingPanel"
        spacing: Theme.smallGap
        visible: false
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecyclingList { objectName: "rankingInfiniteScroll"; anchors.fill: parent; cell: Component { RankingRow { hasFashionCheck: false } } }
            Note { objectName: "rankingListWarningText"; anchors.centerIn: parent; width: parent.width - 2 * Theme.margin; visible: false }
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
        Note { objectName: "rankingTabCautionText"; Layout.fillWidth: true }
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

                // Takes the taps while nothing is receivable: the server refuses a receipt of nothing.
                GrayOut { objectName: "receiveAllButtonGrayOutPanel"; radius: height / 2; visible: false }
            }
        }
        RecyclingList { objectName: "milestoneRewardInfiniteScroll"; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    // Scrolls, so that the boxes of both bonuses keep clear of the buttons below.
    ScrollColumn {
        objectName: "bonusPanel"
        spacing: Theme.smallGap
        visible: false
        Layout.fillWidth: true
        Layout.fillHeight: true

        Card {
            implicitHeight: 196
            Layout.fillWidth: true

            RowLayout {
                anchors { fill: parent; margins: 20 }
                spacing: Theme.gap

                ColumnLayout {
                    spacing: 0
                    Label { key: "[OSHAMAS_TOTAL_BONUS]"; size: Theme.smallText; color: Theme.softInk }
                    Label { objectName: "totalEffectText"; size: Theme.hugeText; color: Theme.pine }
                }
                Item { Layout.fillWidth: true }
                PartnerBonusPanel { objectName: "shareUserPointBonusPanel"; spacing: 8; faceSize: 84 }
                ColumnLayout {
                    spacing: 8

                    IconButton { objectName: "bonusInformationButton"; icon: "Icon/question"; tone: "water"; size: 72; Layout.alignment: Qt.AlignRight }
                    Button { objectName: "gachaButton"; key: "[COLLECTION_EVENT_GO_GACHA]"; tone: "gold"; icon: "Icon/gacha"; small: true; implicitWidth: 240 }
                }
            }
        }
        BonusSection {
            titleKey: "[OSHAMAS_EQUIPMENT_BONUS_TITLE]"
            prefix: "equipped"
            detailName: "equipmentBonusDetailButton"
        }
        BonusSection {
            titleKey: "[OSHAMAS_POSSESSION_BONUS]"
            prefix: "stocked"
            detailName: "possessionBonusDetailButton"
        }
    }
    buttons: RowLayout {
        spacing: Theme.gap

        Button { objectName: "detailButton"; key: "[COLLECTION_EVENT_RULE]"; tone: "water"; implicitWidth: 380 }
        Button { objectName: "rankingRewardButton"; key: "[RANKING_REWARD]"; tone: "gold"; implicitWidth: 380 }
    }
}
