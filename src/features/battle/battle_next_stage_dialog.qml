import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_NEXT_STAGE_TITLE]"

    BattleDetailPanel { objectName: "battleDetailPanel" }
}
