import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitHeight: 230
    overlay: GrayOut { objectName: "grayOutPanel"; visible: false }

    ColumnLayout {
        RowLayout {
            Label { objectName: "itemName"; Layout.fillWidth: true }
            Amount { objectName: "cost"; visible: false }
        }
        RecyclingList { objectName: "itemList"; horizontal: true; enableAnimation: false }
    }
    ColumnLayout {
        spacing: Theme.smallGap
        Layout.fillWidth: false

        Button { objectName: "editButton"; key: "[EDIT]"; tone: "cream"; small: true; implicitWidth: 200 }
        Button { objectName: "button"; key: "[USE]"; small: true; implicitWidth: 200 }
    }
}
