import QtQuick
import QtQuick.Layouts
import Velmora

// One held record's copies from one giver: the item, how many, who gave them, and in selection mode a tick.
ListRow {
    id: row

    implicitHeight: 176
    overlay: ToggleArea { id: toggle; objectName: "toggleButton"; anchors.fill: parent; visible: false }

    ItemIcon { objectName: "iconItem"; size: 130 }
    ColumnLayout {
        spacing: 2

        Label { objectName: "exchangeNameText"; Layout.fillWidth: true }
        Label { objectName: "exchangeNumText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
        BoxedText { objectName: "itemDescription"; color: Theme.softInk; Layout.fillWidth: true }
    }
    Thumbnail { objectName: "thumbnailIcon"; size: 110 }
    Item {
        implicitWidth: 60
        implicitHeight: 60

        Icon { objectName: "titleIconBase"; anchors.centerIn: parent; address: "Icon/swap"; size: 56 }
        CheckMark { objectName: "toggleButtonBase"; anchors.centerIn: parent; isOn: toggle.isOn; visible: false }
    }
}
