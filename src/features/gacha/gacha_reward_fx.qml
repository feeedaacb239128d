import QtQuick
import Velmora

// The rewards of a draw: one in the middle, or a grid of up to ten. Each slot has the mark of its grade.
Item {
    id: fx

    width: 1080
    height: 1200

    component Marks: Item {
        id: marks

        // One mark for each grade the pieces come in, from one star to five.
        Repeater {
            model: 5

            Row {
                required property int index

                objectName: "star"
                x: (marks.width - width) / 2
                visible: false

                Repeater {
                    model: parent.index + 1

                    Icon { address: "Icon/star"; size: fx.markSize }
                }
            }
        }
    }
    property real markSize: 40

    Item {
        objectName: "singleGachaRewardItem"
        anchors.centerIn: parent
        width: 560
        height: 640
        visible: false

        Item {
            objectName: "iconImageRect"
            anchors.centerIn: parent
            width: 512
            height: 512

            ItemIcon { objectName: "alphaIconItem"; anchors.fill: parent; size: parent.width; opacity: 0.35; scale: 1.08 }
            ItemIcon { objectName: "addIconItem"; anchors.fill: parent; size: parent.width }
        }
        Marks { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: parent.width; height: 48 }
    }
    Grid {
        anchors.centerIn: parent
        columns: 5
        rowSpacing: 40
        columnSpacing: 14

        Repeater {
            model: 10

            Item {
                objectName: "gachaRewardItem"
                width: 196
                height: 250
                visible: false

                Item {
                    objectName: "iconImageRect"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 190
                    height: 190

                    ItemIcon { objectName: "alphaIconItem"; anchors.fill: parent; size: parent.width; opacity: 0 }
                    ItemIcon { objectName: "addIconItem"; anchors.fill: parent; size: parent.width }
                }
                Marks { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: parent.width; height: 40 }
            }
        }
    }
}
