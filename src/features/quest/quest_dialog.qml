import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tag: "QuestDialogUIScript"
    titleKey: "[QUEST]"
    frameHeight: 1600
    slideRestShift: -46
    closesOnTapOutside: true

    TabBar {
        Tab { key: "[QUEST_TAB_MAIN]"; value: 0; isOn: true; Badge { visible: false } }
        Tab { key: "[QUEST_TAB_LOVE]"; value: 1; tone: "coral"; Badge { visible: false } }
        Tab { key: "[QUEST_TAB_EVENT]"; value: 2; tone: "gold"; Badge { visible: false } }
        Tab { key: "[QUEST_TAB_ISLAND]"; value: 3; tone: "water"; Badge { visible: false } }
    }
    RecyclingList { objectName: "list"; emptyKey: "[NO_QUESTS_RELEASED]" }
}
