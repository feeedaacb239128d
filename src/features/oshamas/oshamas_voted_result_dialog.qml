import QtQuick
import QtQuick.Layouts
import Velmora

// The votes on the player's entries, one entry slot at a time.
DialogFrame {
    titleKey: "[OSHAMAS_VOTED_HISTORY]"
    tone: "coral"
    frameHeight: 1500
    spacing: Theme.smallGap

    RecyclingList {
        objectName: "codeInfiniteScroll"
        horizontal: true
        enableAnimation: false
        cell: SheetCell { implicitWidth: 240; implicitHeight: 100; Label { objectName: "itemName"; anchors.fill: parent; size: Theme.smallText; centered: true } }
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: 110
    }
    ColumnLayout {
        objectName: "winRateBlock"
        Layout.fillWidth: true

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Label { key: "[OSHAMAS_WIN_RATE]"; size: Theme.bodyText; color: Theme.softInk }
            Item { Layout.fillWidth: true }
            Label { objectName: "winRateText"; size: Theme.largeText; color: Theme.berry }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "votedHistroryInfiniteScroll"; anchors { fill: parent; margins: 6 } }
        Note { objectName: "emptyText"; key: "[OSHAMAS_VOTED_HISTORY_EMPTY]"; anchors.centerIn: parent; width: parent.width - 2 * Theme.margin; visible: false }
    }
}
