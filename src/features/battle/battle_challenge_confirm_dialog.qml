import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[CONFIRM]"
    buttons: RowLayout {
        spacing: Theme.gap
        Button { objectName: "moveToObjeGachaButton"; key: "[BATTLE_TO_OBJE_GACHA]"; tone: "water"; icon: "Icon/gacha" }
        Button { objectName: "challengeBattleButton"; key: "[BATTLE_CHALLENGE_ANYWAY]"; icon: "Icon/battle" }
    }

    Paragraph { objectName: "contentText" }
}
