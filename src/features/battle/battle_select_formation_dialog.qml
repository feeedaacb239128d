import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_SELECT_FORMATION_TITLE]"
    frameHeight: 1640
    buttons: RowLayout {
        spacing: Theme.gap
        Button { objectName: "autoSelectButton"; key: "[BATTLE_AUTO_SELECT]"; tone: "water"; small: true }
        Item {
            implicitWidth: 390
            implicitHeight: 116
            Button { objectName: "okButton"; key: "[OK]"; icon: "Icon/battle"; anchors.fill: parent }
            GrayOut { objectName: "okButtonGrayOutPanel"; visible: false }
        }
    }

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

            ItemIcon { objectName: "enemyAvatarIconItem"; size: 130 }
            ColumnLayout {
                spacing: 4
                RowLayout {
                    Label { key: "[BATTLE_ENEMY_POWER]"; size: Theme.smallText; color: Theme.softInk }
                    Label { objectName: "enemyTotalPowerText"; color: Theme.berry }
                    Item { Layout.fillWidth: true }
                    Label { key: "[BATTLE_SEEDS]"; size: Theme.smallText; color: Theme.softInk }
                }
                RowLayout {
                    RecyclingList {
                        objectName: "enemyInfiniteScroll"
                        horizontal: true
                        enableAnimation: false
                        Layout.preferredWidth: 520
                        Layout.fillWidth: true
                        Layout.preferredHeight: 210
                        Layout.fillHeight: false
                    }
                    RecyclingList {
                        objectName: "seedIconItemList"
                        horizontal: true
                        enableAnimation: false
                        cell: ItemIcon { size: 96 }
                        Layout.preferredWidth: 220
                        Layout.preferredHeight: 104
                        Layout.fillHeight: false
                    }
                }
            }
    }
    RowLayout {
        Layout.fillHeight: false

        Thumbnail { objectName: "myThumbnailIcon"; size: 84 }
        Heading { key: "[BATTLE_MY_FORMATION]"; Layout.fillWidth: true }
        Item {
            implicitWidth: 84
            implicitHeight: 84
            IconButton { objectName: "myFormationDetailButton"; icon: "Icon/info"; size: 84; anchors.fill: parent }
            GrayOut { objectName: "myFormationDetailButtonGrayOutPanel"; visible: false }
        }
        Label { objectName: "selectedObjeNumText" }
        Label { key: "[BATTLE_MY_POWER]"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "myTotalPowerText"; color: Theme.pine }
    }
    RecyclingList {
        objectName: "selectedInfiniteScroll"
        horizontal: true
        enableAnimation: false
        Layout.fillWidth: true
        Layout.preferredHeight: 214
        Layout.fillHeight: false
    }
    Divider {}
    RowLayout {
        spacing: Theme.smallGap
        Layout.fillHeight: false

        Button { objectName: "filterButton"; tone: "cream"; small: true; icon: "Icon/sort"; implicitWidth: 420 }
        Item { Layout.fillWidth: true }
        ToggleButton { objectName: "isAscendingOrderToggle"; keyWhenOn: "[ASCENDING_ORDER]"; keyWhenOff: "[DESCENDING_ORDER]" }
    }
    RecyclingList {
        objectName: "selectableInfiniteScroll"
        inlineItemCount: 5
        emptyKey: "[BATTLE_NO_OBJE]"
        cell: ObjeCard { size: 160 }
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
