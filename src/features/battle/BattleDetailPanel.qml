import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a BattleDetailPanel: the stage, both sides, what it pays, and starting or skipping it.
ColumnLayout {
    spacing: Theme.smallGap
    Layout.fillWidth: true

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        ItemIcon { objectName: "avatarIconItem"; size: 150 }
        ColumnLayout {
            spacing: 4

            Label { objectName: "stageNameText"; size: Theme.largeText; Layout.fillWidth: true }
            RowLayout {
                Label { key: "[BATTLE_MY_POWER]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "myTotalPowerText"; color: Theme.pine }
                Item { Layout.fillWidth: true }
                Label { key: "[BATTLE_ENEMY_POWER]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "enemyTotalPowerText"; color: Theme.berry }
            }
        }
    }
    Section {
        Layout.fillWidth: true

        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: 4
            Layout.fillWidth: true

            Label { key: "[BATTLE_ENEMY_FORMATION]"; size: Theme.smallText }
            RecyclingList {
                objectName: "enemyInfiniteScroll"
                cell: ObjeCard {
                    size: 128
                    ObjeCard { objectName: "subObjeIconItem"; size: 54; z: 4; visible: false; anchors { right: parent.right; top: parent.top; margins: -2 } }
                }
                horizontal: true
                enableAnimation: false
                linePadding: 22
                Layout.fillWidth: true
                Layout.preferredHeight: 184
                Layout.fillHeight: false
            }
            Label { key: "[BATTLE_SEEDS]"; size: Theme.smallText }
            RecyclingList {
                objectName: "seedIconItemList"
                cell: ItemIcon { size: 100 }
                horizontal: true
                enableAnimation: false
                Layout.fillWidth: true
                Layout.preferredHeight: 112
                Layout.fillHeight: false
            }
            Label { key: "[BATTLE_REWARDS]"; size: Theme.smallText }
            RecyclingList {
                objectName: "rewardItemInfiniteScroll"
                cell: ItemIcon { size: 100 }
                horizontal: true
                enableAnimation: false
                Layout.fillWidth: true
                Layout.preferredHeight: 112
                Layout.fillHeight: false
            }
            Label { key: "[BATTLE_FIRST_REWARDS]"; size: Theme.smallText }
            RecyclingList {
                objectName: "firstRewardItemInfiniteScroll"
                horizontal: true
                enableAnimation: false
                Layout.fillWidth: true
                Layout.preferredHeight: 112
                Layout.fillHeight: false
            }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        RowLayout {
            objectName: "challengedNumPanel"
            Label { key: "[BATTLE_CHALLENGED_TODAY]"; size: Theme.smallText; color: Theme.softInk }
            Label { objectName: "challengedNumText" }
        }
        Item { Layout.fillWidth: true }
        Amount { objectName: "costNumText"; address: "IconImage/Currency/1" }
        Item {
            implicitWidth: 300
            implicitHeight: 110

            Button { objectName: "battleStartButton"; key: "[BATTLE_START]"; icon: "Icon/battle"; anchors.fill: parent }
            GrayOut { objectName: "battleStartButtonGrayOutPanel"; visible: false }
        }
    }
    RowLayout {
        spacing: Theme.smallGap
        Layout.fillHeight: false

        Item {
            implicitWidth: 90
            implicitHeight: 90
            IconButton { objectName: "minusButton"; icon: "Icon/minus"; anchors.fill: parent }
            GrayOut { objectName: "minusButtonGrayOutPanel"; visible: false }
        }
        Label { objectName: "skipTimesNumText"; size: Theme.largeText; centered: true; Layout.preferredWidth: 80 }
        Item {
            implicitWidth: 90
            implicitHeight: 90
            IconButton { objectName: "plusButton"; icon: "Icon/plus"; anchors.fill: parent }
            GrayOut { objectName: "plusButtonGrayOutPanel"; visible: false }
        }
        Item { Layout.fillWidth: true }
        Amount { objectName: "skipCostNumText"; address: "IconImage/Currency/1" }
        Item {
            implicitWidth: 300
            implicitHeight: 100

            Button { objectName: "battleSkipButton"; key: "[BATTLE_SKIP]"; icon: "Icon/skip"; tone: "water"; anchors.fill: parent }
            GrayOut { objectName: "battleSkipButtonGrayOutPanel"; visible: false }
        }
    }
}
