import QtQuick
import QtQuick.Layouts
import Velmora

// An animal that came for the feed: the decoration it visited and the present it left.
ListRow {
    implicitWidth: 880
    implicitHeight: 200

    ItemIcon { objectName: "iconItem"; size: 150 }
    ColumnLayout {
        spacing: 4
        Layout.fillWidth: true

        Label { objectName: "itemName"; Layout.fillWidth: true }
        RowLayout {
            ItemIcon { objectName: "decorationIcon"; size: 72; framed: false }
            Label { objectName: "decorationNameText"; size: Theme.tinyText; color: Theme.softInk; Layout.fillWidth: true }
        }
    }
    ItemIcon { objectName: "rewardIcon"; size: 130 }
    overlay: [
        GrayOut { objectName: "grayOutImage"; visible: false },
        TapArea { objectName: "button"; anchors.fill: parent; visible: false }
    ]
}
