import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COLLECTION_EVENT_BONUS_DETAIL]"
    tone: "gold"
    frameHeight: 1640

    Card {
        implicitHeight: 230
        Layout.fillWidth: true

        RowLayout {
            anchors { fill: parent; margins: 20 }
            spacing: Theme.gap

            Picture { objectName: "mainGachaBoxBannerImage"; Layout.preferredWidth: 380; Layout.preferredHeight: 186 }
            ColumnLayout {
                spacing: 4

                Label { key: "[COLLECTION_EVENT_TOTAL_BONUS]"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
                Label { objectName: "totalBonusText"; size: Theme.hugeText; color: Theme.pine }
                RowLayout {
                    Label { key: "[COLLECTION_EVENT_WORN_NUM]"; size: Theme.smallText; color: Theme.softInk }
                    Chip { objectName: "numText"; tone: "leaf" }
                }
            }
        }
    }
    RecyclingList {
        objectName: "gachaBoxListInfiniteScroll"
        horizontal: true
        enableAnimation: false
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: 200
    }
    RecyclingList { objectName: "infiniteScroll"; emptyKey: "[COLLECTION_EVENT_NO_BONUS_EQUIPMENT]"; Layout.fillWidth: true; Layout.fillHeight: true }
}
