import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_SELECT_STAGE_TITLE]"
    frameHeight: 1588

    RowLayout {
        spacing: Theme.smallGap
        Layout.fillHeight: false

        Button { objectName: "areaSelectButton"; key: "[BATTLE_AREA_TAB]"; small: true; implicitWidth: 300; Layout.fillWidth: true }
        Item {
            implicitWidth: 300
            implicitHeight: 86
            Layout.fillWidth: true
            Button { objectName: "stageSelectButton"; key: "[BATTLE_STAGE_TAB]"; small: true; tone: "cream"; anchors.fill: parent }
            GrayOut { objectName: "stageSelectButtonGrayOutPanel"; visible: false }
        }
        Item {
            implicitWidth: 300
            implicitHeight: 86
            Layout.fillWidth: true
            Button { objectName: "stageDetailButton"; key: "[BATTLE_DETAIL_TAB]"; small: true; tone: "cream"; anchors.fill: parent }
            GrayOut { objectName: "stageDetailButtonGrayOutPanel"; visible: false }
        }
    }
    Note { objectName: "infoPanel"; key: "[BATTLE_SELECT_STAGE_GUIDE]"; Layout.fillWidth: true }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "areaList"; anchors.fill: parent }
        RecyclingList { objectName: "stageList"; anchors.fill: parent; visible: false }
        ScrollColumn {
            objectName: "detailHolder"
            anchors.fill: parent
            visible: false

            BattleDetailPanel { objectName: "battleDetailPanel" }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Item {
            objectName: "backButtonBase"
            implicitWidth: 330
            implicitHeight: 96
            visible: false
            Button { objectName: "backButton"; tone: "cream"; icon: "Icon/back"; small: true; anchors.fill: parent }
        }
        Item { Layout.fillWidth: true }
        IconButton { objectName: "rankingButton"; icon: "Icon/ranking"; size: 96 }
        Item {
            objectName: "nextStageButtonBase"
            implicitWidth: 420
            implicitHeight: 96
            Button { objectName: "nextStageButton"; tone: "leaf"; icon: "Icon/battle"; small: true; anchors.fill: parent }
            GrayOut { objectName: "nextStageButtonGrayOutPanel"; visible: false }
        }
    }
}
