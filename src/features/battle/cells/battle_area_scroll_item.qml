import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    id: row

    implicitHeight: 210
    overlay: TapArea { objectName: "button"; anchors.fill: parent }

    ItemIcon { objectName: "iconItem"; size: 160 }
    ColumnLayout {
        spacing: Theme.smallGap

        Label { objectName: "itemName"; size: Theme.largeText; Layout.fillWidth: true }
        RowLayout {
            ProgressBar { objectName: "progressBarRect"; implicitHeight: 36 }
            Label { objectName: "percentText"; size: Theme.smallText; Layout.minimumWidth: implicitWidth }
        }
    }
    Icon { objectName: "clearedImage"; address: "Icon/crown"; size: 90; visible: false; Layout.fillWidth: false }
    Icon { objectName: "lockedImage"; address: "Icon/lock"; size: 90; visible: false; Layout.fillWidth: false }
}
