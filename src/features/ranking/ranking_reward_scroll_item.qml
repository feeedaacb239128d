import QtQuick
import QtQuick.Layouts
import Velmora

// One band of places: its title over a row of its rewards.
Card {
    implicitWidth: 900
    implicitHeight: 230

    ColumnLayout {
        anchors { fill: parent; margins: 18 }
        spacing: 6

        Label { objectName: "itemName"; Layout.fillWidth: true; size: Theme.bodyText }
        RecyclingList {
            objectName: "infiniteScroll"
            horizontal: true
            enableAnimation: false
            sideMargin: 4
            Layout.fillWidth: true
            Layout.fillHeight: true
            cell: Component { ItemIcon { size: 130 } }
        }
    }
}
