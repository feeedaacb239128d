import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_FILTERED_MATERIAL_DIALOG_TITLE]"
    frameHeight: 1200

    Paragraph { key: "[BATTLE_FILTERED_MATERIAL_DIALOG_CONTENT_1]" }
    Note { objectName: "noListText"; key: "[NO_BATTLE_STAGE_DESCRIPTION]"; visible: false }
    RecyclingList { objectName: "infiniteScroll"; Layout.fillWidth: true }
}
