import QtQuick
import QtQuick.Layouts
import Velmora

// A band of points and the rewards that it pays.
Card {
    implicitWidth: 860
    implicitHeight: 250

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 6

        Label { objectName: "itemName"; Layout.fillWidth: true }
        RecyclingList {
            objectName: "itemList"
            horizontal: true
            sideMargin: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            cell: ItemIcon { size: 130 }
        }
    }
}
