import QtQuick
import QtQuick.Layouts
import Velmora

// One kind of held item: its sort controls, a grid of five to a line, and the details of the chosen one.
ColumnLayout {
    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: true

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        TapArea {
            objectName: "filterButton"
            implicitHeight: 76
            Layout.fillWidth: true

            Face { anchors.fill: parent; tone: "cream" }
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: 6 }
                spacing: 10

                Icon { address: "Icon/sort"; size: 44 }
                Label { objectName: "filterText"; size: Theme.smallText; Layout.fillWidth: true }
            }
        }
        ToggleButton {
            objectName: "isAscendingOrderToggle"
            keyWhenOn: "[ASCENDING_ORDER]"
            keyWhenOff: "[DESCENDING_ORDER]"
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList {
            objectName: "grid"
            anchors { fill: parent; margins: 6 }
            inlineItemCount: 5
            inlineItemPadding: 12
            emptyKey: "[NO_POSSESSION_ITEM]"
            emptyAsRow: true
        }
    }
    Card {
        objectName: "detailPanel"
        implicitHeight: 250
        Layout.fillWidth: true

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            ItemIcon { objectName: "detailIcon"; Layout.preferredWidth: 170; Layout.preferredHeight: 170 }
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    spacing: 10
                    Layout.fillWidth: true

                    Icon { objectName: "categoryImage"; size: 48 }
                    Label { objectName: "detailItemName"; Layout.fillWidth: true }
                }
                RowLayout {
                    // The coin and the caption belong to a price and a count; with nothing selected both are empty.
                    visible: numText.text !== ""
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Amount { objectName: "detailItemPrice"; address: "IconImage/Property/1"; size: Theme.smallText }
                    Item { Layout.fillWidth: true }
                    Label { key: "[POSSESSION]"; size: Theme.smallText; color: Theme.softInk }
                    Label { id: numText; objectName: "detailItemNumText"; size: Theme.smallText }
                }
                BoxedText {
                    objectName: "detailItemDescription"
                    size: Theme.smallText
                    color: Theme.softInk
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }
}
