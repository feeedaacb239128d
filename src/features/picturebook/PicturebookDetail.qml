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
    // The section of how the entry is found is as tall and as wide as the cell sets it: its list, and 80 above that
    // for the heading; the animal's decorations take what the cell's height leaves.
    Card {
        objectName: "conditionPanel"
        property real panelHeight: 80
        property real panelWidth: -1
        Layout.preferredHeight: panelHeight
        Layout.fillWidth: panelWidth < 0
        Layout.preferredWidth: panelWidth

        Item {
            id: conditionHeading
            width: parent.width
            height: 80

            Heading { objectName: "conditionHeadingText"; anchors.centerIn: parent }
        }
        // The patterns stand one under the other, as tall together as the cell sets the list, each inset from its
        // sides by as much as the cell's rows are.
        ColumnLayout {
            objectName: "conditionListPanel"
            property real panelHeight: 0
            spacing: 0
            height: panelHeight
            anchors { top: conditionHeading.bottom; left: parent.left; right: parent.right }
        }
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
