import QtQuick
import QtQuick.Layouts
import Velmora

// The look of an AvatarEquipmentDetailScrollItem and the rows built on it: kind, name, brand and stars beside the
// item's icon. Children go under the stars; `buttons` stand at the right end.
ListRow {
    id: row

    default property alias details: detailColumn.data
    property alias buttons: buttonPanel.data
    property alias leading: leadingSlot.data
    // Rows with buttons of their own leave out the trade button.
    property bool hasTradeButton: true

    implicitHeight: Math.max(212, texts.implicitHeight + 48)

    Item { id: leadingSlot; visible: children.length > 0; Layout.preferredWidth: childrenRect.width; Layout.preferredHeight: childrenRect.height }
    ItemIcon { objectName: "iconItem"; size: 160 }
    // Takes what the icon and the buttons leave, and no more: a long line shrinks rather than push the buttons out.
    ColumnLayout {
        id: texts
        spacing: 8
        Layout.fillWidth: true
        Layout.minimumWidth: 0

        RowLayout {
            spacing: 10

            Icon { objectName: "headerIconImage"; size: 52 }
            Label { objectName: "itemName"; Layout.fillWidth: true }
            // The name stops short of the link icon above its end.
            Item { implicitWidth: linkIcon.width; visible: linkIcon.visible }
        }
        // The possession stands at the end of the stars' line, or under it where the line leaves it too little room.
        GridLayout {
            id: gradeLine
            // The pill may give up some of its margin to stay on the line, as it did before it could move under.
            readonly property bool holdsPossession:
                width >= brand.implicitWidth + stars.implicitWidth + possess.implicitWidth + 16 + 2 * columnSpacing
            columns: holdsPossession ? 3 : 2
            columnSpacing: 14
            rowSpacing: 8
            Layout.fillWidth: true

            Icon { id: brand; objectName: "brandImage"; size: 64; visible: false }
            Row {
                id: stars
                objectName: "gradeImagePanel"
                spacing: 2
                visible: false
                Layout.fillWidth: true

                Repeater { model: 5; Icon { objectName: "gradeImage"; size: 40; address: "Icon/star_empty" } }
            }
            Well {
                id: possessPanel
                objectName: "possessStatusPanel"
                implicitWidth: possess.implicitWidth + 40
                implicitHeight: 56
                radius: 28
                visible: false
                Layout.columnSpan: gradeLine.holdsPossession ? 1 : 2
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                Label { id: possess; objectName: "possessStatusText"; anchors.centerIn: parent; size: Theme.smallText }
            }
        }
        ColumnLayout { id: detailColumn; spacing: 4; visible: children.length > 0 }
    }
    ColumnLayout {
        id: buttonPanel
        objectName: "buttonPanel"
        spacing: 8
        Layout.fillWidth: false
        visible: false

        Button { objectName: "gachaPointTradeButton"; key: "[GACHA_POINT_TRADE]"; small: true; implicitWidth: 200; visible: row.hasTradeButton }
    }
    overlay: [
        // Beside the buttons, not over them.
        Icon {
            id: linkIcon
            objectName: "externalLinkIcon"
            anchors { right: parent.right; top: parent.top; margins: 18; rightMargin: buttonPanel.visible ? buttonPanel.width + 40 : 18 }
            size: 48
            address: "Icon/share"
            visible: false
        },
        // Stops short of the buttons, so that a row tap and a button tap never meet.
        TapArea {
            objectName: "rowButton"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: buttonPanel.visible ? buttonPanel.parent.x + buttonPanel.x - buttonPanel.parent.spacing / 2 : parent.width
            visible: false
        },
        GrayOut { objectName: "grayoutPanel"; visible: false }
    ]
}
