import QtQuick
import QtQuick.Layouts
import Velmora

// One kind of equipment bonus: the total, the bonus of each entry slot for worn items, the boxes, and the items of
// the box chosen.
DialogFrame {
    component SlotBonus: ColumnLayout {
        spacing: 0
        Layout.fillWidth: true

        Chip { objectName: "equipmentBonusSlotTag"; tone: "water"; Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "equipmentBonusSlotText"; text: "0.0%"; size: Theme.bodyText; color: Theme.pine; Layout.alignment: Qt.AlignHCenter }
    }

    tone: "gold"
    frameHeight: 1640
    spacing: Theme.smallGap

    Card {
        objectName: "possessionBonusMainPanel"
        implicitHeight: 260
        visible: false
        Layout.fillWidth: true

        ColumnLayout {
            anchors { fill: parent; margins: 20 }
            spacing: 4

            Label { key: "[OSHAMAS_TOTAL_BONUS]"; size: Theme.smallText; color: Theme.softInk }
            Label { objectName: "possessionTotalBonusText"; size: Theme.hugeText; color: Theme.pine }
            Note { objectName: "possessionBonusCautionText"; Layout.fillWidth: true }
        }
    }
    Card {
        objectName: "equipmentBonusMainPanel"
        implicitHeight: 300
        visible: false
        Layout.fillWidth: true

        ColumnLayout {
            anchors { fill: parent; margins: 20 }
            spacing: 8

            Label { key: "[OSHAMAS_TOTAL_BONUS]"; size: Theme.smallText; color: Theme.softInk }
            Label { objectName: "equipmentTotalBonusText"; size: Theme.hugeText; color: Theme.pine }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                SlotBonus {}
                SlotBonus {}
                SlotBonus {}
            }
        }
    }
    Label { objectName: "targetGachaText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
    RecyclingList {
        objectName: "gachaBoxListInfiniteScroll"
        horizontal: true
        enableAnimation: false
        emptyKey: "[OSHAMAS_NO_BONUS_GACHA]"
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: 200
    }
    RecyclingList { objectName: "infiniteScroll"; emptyKey: "[COLLECTION_EVENT_NO_BONUS_EQUIPMENT]"; Layout.fillWidth: true; Layout.fillHeight: true }
}
