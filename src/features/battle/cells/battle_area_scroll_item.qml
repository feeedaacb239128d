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
        Layout.fillWidth: true

        Label { objectName: "itemName"; size: Theme.largeText; Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            ProgressBar { objectName: "progressBarRect"; implicitWidth: 200; implicitHeight: 36 }
            Label { objectName: "percentText"; size: Theme.smallText; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 96; Layout.minimumWidth: 96 }
        }
    }
    Icon { objectName: "clearedImage"; address: "Icon/crown"; size: 90; visible: false; Layout.fillWidth: false }
    Icon { objectName: "lockedImage"; address: "Icon/lock"; size: 90; visible: false; Layout.fillWidth: false }
}
