import QtQuick
import QtQuick.Layouts
import Velmora

// The look of both detail cells: the entry's tile beside its facts, then how it is found, then what `extra` adds.
ColumnLayout {
    id: detail

    default property alias extra: extraColumn.data
    // The height that the dialog gives the cell.
    property real rowHeight: -1

    spacing: Theme.gap
    width: 900
    Layout.preferredHeight: rowHeight

    RowLayout {
        spacing: Theme.gap

        Item {
            implicitWidth: 280
            implicitHeight: 330
            Layout.fillWidth: false

            PicturebookTile { objectName: "picturebookItem"; anchors.fill: parent }
            Icon { objectName: "questionImage"; anchors.centerIn: parent; address: "Icon/help"; size: 120; visible: false }
        }
        ColumnLayout {
            spacing: Theme.smallGap

            RowLayout {
                Icon { objectName: "categoryImage"; size: 56 }
                Label { objectName: "plotNoText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
            }
            Label { objectName: "itemName"; size: Theme.largeText; Layout.fillWidth: true }
            LabeledRow { objectName: "rightListPanel"; Layout.minimumHeight: 52; key: "[PICTUREBOOK_RARITY]"; Picture { objectName: "rarityImage"; Layout.preferredWidth: 120; Layout.preferredHeight: 56 } }
            LabeledRow { objectName: "rightListPanel"; Layout.minimumHeight: 52; key: "[PICTUREBOOK_HARVEST_TIME]"; Label { objectName: "harvestTimeText"; size: Theme.smallText } }
            LabeledRow { objectName: "rightListPanel"; Layout.minimumHeight: 52; key: "[PICTUREBOOK_WATER_INTERVAL]"; Label { objectName: "waterDurationText"; size: Theme.smallText } }
            LabeledRow { objectName: "rightListPanel"; Layout.minimumHeight: 52; key: "[SELL_PRICE]"; Label { objectName: "sellPriceText"; size: Theme.smallText } }
        }
    }
    Paragraph { objectName: "itemDescription"; size: Theme.smallText; horizontalAlignment: Text.AlignLeft; visible: text !== "" }
    // The section of how the entry is found, or of the animal's decorations, takes what the cell's height leaves.
    Section {
        objectName: "conditionPanel"
        Layout.fillHeight: true

        Heading { objectName: "conditionHeadingText" }
        ColumnLayout { objectName: "conditionListPanel"; spacing: 18; Layout.fillWidth: true }
    }
    Section {
        objectName: "decorationPanel"
        visible: false
        Layout.fillHeight: true

        Heading { key: "[PICTUREBOOK_DECORATIONS]" }
        Row { objectName: "decorationIconList"; spacing: Theme.smallGap }
        Note { objectName: "decorationExplainText"; key: "[PICTUREBOOK_DECORATION_EXPLAIN]" }
    }
    ColumnLayout { id: extraColumn; spacing: Theme.gap }
}
