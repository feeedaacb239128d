import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_FAST_REACH_REWARD_CRUMB_LIST_TITLE]"

    Paragraph { key: "[BATTLE_FAST_REACH_REWARD_CRUMB_LIST_GUIDE]" }
    RecyclingList {
        objectName: "infiniteScroll"
        Layout.preferredHeight: 1000
    }
}
