import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a ScrollItem. Its children stand at the right end, and `details` under the description.
ListRow {
    id: row

    property real iconSize: 160
    property alias details: detailRow.data
    property alias buttonKey: button.key
    property alias buttonTone: button.tone
    property alias buttonWidth: button.implicitWidth
    property alias grayOutKey: grayOut.key
    property alias grayOutClickable: grayOut.clickable
    property bool showsDescription: true

    implicitHeight: iconSize + 46

    ItemIcon { objectName: "iconItem"; size: row.iconSize }
    ColumnLayout {
        spacing: 2

        // A row whose button names it has no name line, and its description stands where the name would.
        RowLayout {
            visible: itemName.text !== "" || itemNum.visible

            Label { id: itemName; objectName: "itemName"; Layout.fillWidth: true }
            Label { id: itemNum; objectName: "itemNum"; color: Theme.softInk; visible: text !== "" }
        }
        BoxedText { objectName: "itemDescription"; color: Theme.softInk; visible: row.showsDescription && text !== "" }
        RowLayout {
            id: detailRow
            spacing: Theme.gap
            Layout.fillHeight: false

            Amount { objectName: "harvestDurationText"; address: "Icon/clock"; size: Theme.smallText; visible: false }
        }
    }
    ColumnLayout {
        Layout.fillWidth: false

        Amount { id: cost; objectName: "cost"; visible: false; Layout.alignment: Qt.AlignHCenter }
        Button { id: button; objectName: "button"; small: true; implicitWidth: 200; visible: false }
    }
    GrayOut { id: grayOut; objectName: "grayOutPanel"; parent: row; visible: false }
}
