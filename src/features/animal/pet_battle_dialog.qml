import QtQuick
import QtQuick.Layouts
import Velmora

// The pet battle events that are on now.
DialogFrame {
    titleKey: "[PET_BATTLE]"

    RecyclingList { objectName: "petBattleList"; Layout.fillWidth: true; Layout.preferredHeight: 700; linePadding: 14; emptyKey: "[PET_BATTLE_NONE]" }
}
