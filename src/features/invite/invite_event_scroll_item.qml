import QtQuick
import QtQuick.Layouts
import Velmora

// An invitation event: its picture, title, words and end.
ListRow {
    implicitHeight: 230

    Icon { objectName: "iconImage"; size: 150 }
    ColumnLayout {
        spacing: 4

        Label { objectName: "itemName"; Layout.fillWidth: true }
        BoxedText { objectName: "itemDescription"; color: Theme.softInk; size: Theme.smallText; Layout.fillWidth: true; Layout.fillHeight: true }
        Amount { objectName: "holdingPeriodText"; address: "Icon/clock"; size: Theme.smallText }
    }
    Button { objectName: "button"; key: "[INVITE_DETAIL]"; tone: "coral"; small: true; implicitWidth: 180 }
}
