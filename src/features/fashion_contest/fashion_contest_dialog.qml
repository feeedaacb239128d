import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FASHION_CONTEST]"
    tone: "coral"
    frameHeight: 1720

    TabBar {
        tone: "coral"
        Layout.fillWidth: true

        Tab { key: "[FASHION_CONTEST_TAB_CURRENT]"; value: 0; tone: "coral"; isOn: true }
        Tab { key: "[FASHION_CONTEST_TAB_NEXT]"; value: 1; tone: "coral" }
        Tab { key: "[FASHION_CONTEST_TAB_RESULT]"; value: 2; tone: "coral" }
    }
    FashionContestHeader { visible: !resultPanel.visible && !noContest.visible }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Well {
            objectName: "panel"
            anchors.fill: parent

            RecyclingList { objectName: "singleScrollItem"; anchors { fill: parent; margins: 6 } inlineItemCount: 3; inlineItemPadding: 12; emptyKey: "[FASHION_CONTEST_NO_ENTRY]"; cell: AvatarPanel { width: 262; height: width * 820 / 450 + 96 } }
            RecyclingList { objectName: "pairScrollItem"; anchors { fill: parent; margins: 6 } sideMargin: 140; inlineItemCount: 1; visible: false; emptyKey: "[FASHION_CONTEST_NO_ENTRY]" }
        }
        ColumnLayout {
            objectName: "panel"
            anchors.fill: parent
            spacing: Theme.gap
            visible: false

            Card {
                objectName: "nextEntryPanelBase"
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    objectName: "nextEntryPanel"
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.gap

                    Heading { objectName: "headingPanel"; key: "[FASHION_CONTEST_ENTERED]"; Layout.fillWidth: true; visible: false }
                    Row {
                        spacing: Theme.gap
                        Layout.alignment: Qt.AlignHCenter

                        FashionContestAvatarSlot { objectName: "leftAvatarPanel"; prefix: "left"; mirrored: true; visible: false }
                        FashionContestAvatarSlot { objectName: "centerAvatarPanel"; prefix: "center"; visible: false }
                        FashionContestAvatarSlot { objectName: "rightAvatarPanel"; prefix: "right"; visible: false }
                    }
                    Paragraph { objectName: "entryConditionText"; centered: true; color: Theme.softInk; Layout.fillWidth: true; visible: false }
                    Item { Layout.fillHeight: true }
                }
            }
            ColumnLayout {
                objectName: "pickupItemPanel"
                spacing: 6
                Layout.fillWidth: true
                Layout.fillHeight: false

                Label { key: "[FASHION_CONTEST_PICK_UP_BRAND]"; size: Theme.smallText; color: Theme.softInk }
                Well {
                    implicitHeight: 150
                    Layout.fillWidth: true

                    RecyclingList { objectName: "pickupBrandInfiniteScroll"; anchors { fill: parent; margins: 6 } horizontal: true; emptyKey: "[FASHION_CONTEST_NO_PICK_UP_BRAND]" }
                }
            }
        }
        Well {
            id: resultPanel
            objectName: "panel"
            anchors.fill: parent
            visible: false

            RecyclingList { objectName: "resultInfiniteScroll"; anchors { fill: parent; margins: 6 } emptyKey: "[FASHION_CONTEST_NO_RESULT]" }
        }
        ColumnLayout {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Paragraph { id: noContest; objectName: "noContestText"; centered: true; size: Theme.largeText; color: Theme.softInk; Layout.fillWidth: true; visible: false }
            Button { objectName: "oshamasButton"; key: "[FASHION_CONTEST_TO_OSHAMAS]"; tone: "coral"; implicitWidth: 420; Layout.alignment: Qt.AlignHCenter; visible: false }
        }
    }
    RowLayout {
        objectName: "lowerInfoButtonPanel"
        spacing: Theme.gap
        Layout.fillHeight: false

        Button { objectName: "myPointButton"; key: "[FASHION_CONTEST_MY_POINT]"; tone: "coral"; small: true; Layout.fillWidth: true }
        Button { objectName: "voteHistoryButton"; key: "[FASHION_CONTEST_VOTE_HISTORY]"; tone: "water"; small: true; Layout.fillWidth: true }
    }
    buttons: RowLayout {
        spacing: Theme.gap

        Button { objectName: "rewardButton"; key: "[FASHION_CONTEST_REWARD]"; tone: "gold"; implicitWidth: 380 }
        Button { objectName: "ruleButton"; key: "[FASHION_CONTEST_RULE]"; tone: "water"; implicitWidth: 380 }
    }
}
