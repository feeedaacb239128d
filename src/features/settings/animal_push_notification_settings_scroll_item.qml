import QtQuick
import QtQuick.Layouts
import Velmora

Section {
    implicitWidth: 860
    spacing: Theme.gap

    SettingSwitch { name: "highRarityAppearedToggle"; key: "[ANIMAL_HIGH_RARITY_APPEARED_NOTICE]" }
    SettingSwitch { name: "unknownAppearedToggle"; key: "[ANIMAL_UNKNOWN_APPEARED_NOTICE]" }
}
