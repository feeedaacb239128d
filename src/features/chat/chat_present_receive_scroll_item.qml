import QtQuick
import QtQuick.Layouts
import Velmora

// A notice of an item that one partner asked of the other, with the item and its grade.
Item {
    id: row

    property int grade: 0

    width: 1016
    height: 230

    // The words are broken into lines of the chat's length for the font chosen, and their box holds such a line.
    Panel {
        anchors { fill: parent; margins: 10; leftMargin: 20; rightMargin: 20 }
        radius: Theme.radius
        color: Theme.mint
        borderColor: Theme.leaf
        borderWidth: Theme.thinLine

        ItemIcon { objectName: "iconItem"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 170 }
        // The item's grade: as many lit of the five as it has.
        Row {
            objectName: "gradePanel"
            x: Theme.gap + 20
            anchors { bottom: parent.bottom; bottomMargin: 8 }
            Repeater {
                model: 5

                Icon {
                    required property int index

                    address: index < row.grade ? "Icon/star" : "Icon/star_empty"
                    size: 26
                }
            }
        }
        Text {
            objectName: "messageText"
            anchors { fill: parent; leftMargin: 200; rightMargin: 50; topMargin: 12; bottomMargin: 40 }
            textFormat: Text.PlainText
            color: Theme.ink
            font { family: Texts.font; pixelSize: 30 }
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 42
        }
        Icon { objectName: "tapImage"; anchors { right: parent.right; top: parent.top; margins: 8 } address: "Icon/arrow_right"; size: 40 }
        TapArea { objectName: "messageButton"; anchors.fill: parent }
    }
}
