import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_FORMATION_DETAIL_TITLE]"
    frameHeight: 1500

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        ItemIcon { objectName: "selectedSeedIconItem"; size: 130 }
        Label { objectName: "statusHeaderText"; size: Theme.largeText; Layout.fillWidth: true }
    }
    RecyclingList {
        objectName: "seedInfiniteScroll"
        horizontal: true
        enableAnimation: false
        cell: ItemIcon { size: 100 }
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: 112
    }
    Section {
        Layout.fillWidth: true

        RowLayout {
            Label { key: "[BATTLE_TOTAL_POWER]"; Layout.fillWidth: true }
            Label { objectName: "totalPowerText"; size: Theme.largeText; color: Theme.pine }
        }
        GridLayout {
            columns: 3
            columnSpacing: Theme.gap
            Layout.fillWidth: true

            Label { key: "[SKILL_PARAMETER_TYPE_NAME_BIG]"; Layout.fillWidth: true }
            Label { objectName: "bigText" }
            Label { objectName: "bigVariationText"; color: Theme.softInk; Layout.preferredWidth: 130 }
            Label { key: "[SKILL_PARAMETER_TYPE_NAME_FRESH]"; Layout.fillWidth: true }
            Label { objectName: "freshText" }
            Label { objectName: "freshVariationText"; color: Theme.softInk; Layout.preferredWidth: 130 }
            Label { key: "[SKILL_PARAMETER_TYPE_NAME_HARVEST]"; Layout.fillWidth: true }
            Label { objectName: "harvestText" }
            Label { objectName: "harvestVariationText"; color: Theme.softInk; Layout.preferredWidth: 130 }
            Label { key: "[SKILL_PARAMETER_TYPE_NAME_LUCK]"; Layout.fillWidth: true }
            Label { objectName: "luckText" }
            Label { objectName: "luckVariationText"; color: Theme.softInk; Layout.preferredWidth: 130 }
        }
    }
    RecyclingList { objectName: "objeInfiniteScroll"; Layout.fillWidth: true }
}
