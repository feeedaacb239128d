import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitHeight: 190
    overlay: TapArea { objectName: "button"; anchors.fill: parent }

    ItemIcon { objectName: "iconItem"; size: 140 }
    Label { objectName: "itemName"; size: Theme.largeText; Layout.fillWidth: true }
    Icon { objectName: "clearedImage"; address: "Icon/done"; size: 90; visible: false; Layout.fillWidth: false }
    Icon { objectName: "lockImage"; address: "Icon/lock"; size: 90; visible: false; Layout.fillWidth: false }
}
