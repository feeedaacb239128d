import QtQuick
import QtQuick.Layouts
import Velmora

// The end of a harvest's result: what else it gave, and what can be done next.
ColumnLayout {
    property alias sellKey: sell.key

    spacing: Theme.gap

    RecyclingList { id: drops; objectName: "dropList"; horizontal: true; visible: !isEmpty; Layout.fillWidth: true; Layout.fillHeight: false; Layout.preferredHeight: 140 }
    RowLayout {
        spacing: Theme.gap

        Button { id: sell; objectName: "sellButton"; key: "[SELL]"; tone: "gold"; Layout.fillWidth: true }
        Button {
            objectName: "seedButton"
            key: "[PLANT_AGAIN]"
            icon: "Icon/sprout"
            Layout.fillWidth: true

            Badge {}
        }
    }
}
