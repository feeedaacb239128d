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
    buttons: RowLayout {
        spacing: Theme.gap

        Button { objectName: "detailButton"; key: "[COLLECTION_EVENT_RULE]"; tone: "water"; implicitWidth: 380 }
        Button { objectName: "rankingRewardButton"; key: "[RANKING_REWARD]"; tone: "gold"; implicitWidth: 380 }
    }
}
