import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SEED_DIALOG_TITLE]"

    TabBar { objectName: "tabPanel"; keys: ["[SEED_TAB_VEGETABLE]", "[SEED_TAB_ROOT]", "[SEED_TAB_FRUIT]", "[SEED_TAB_MUSHROOM]"] }
    RecyclingList {
        objectName: "list"
        emptyKey: "[NO_SEEDS]"
        emptyAsRow: true
        Layout.fillHeight: true
        cell: ItemRow {
            iconSize: 180
            buttonWidth: 250
            details: Icon { objectName: "categoryImage"; size: 44 }
        }
    }
    CheckBox { objectName: "plantAllToggle"; key: "[SEED_PLANT_ALL]"; Layout.alignment: Qt.AlignHCenter }
}
