import QtQuick
import Velmora

// One way to draw: leaf green for a single draw, gold for several. The cost sits on top, the caption below.
Item {
    width: 330
    height: 170

    TapArea {
        id: button

        objectName: "button"
        anchors.fill: parent

        Face {
            objectName: "greenBackground"
            anchors { fill: parent; topMargin: 34 }
            tone: "leaf"
        }
        Face {
            id: orange

            objectName: "orangeBackground"
            anchors { fill: parent; topMargin: 34 }
            tone: "gold"
            visible: false
        }
        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: Math.min(costRow.width + 40, parent.width)
            height: 72
            radius: height / 2
            color: Theme.white
            borderColor: Theme.outline
            borderWidth: Theme.thinLine

            Row {
                id: costRow

                anchors.centerIn: parent
                spacing: 8

                Chip { objectName: "paidText"; key: "[PAID]"; tone: "coral"; anchors.verticalCenter: parent.verticalCenter; visible: false }
                Icon { objectName: "costImage"; size: 52; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "costText"; size: Theme.bodyText; bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Label {
            objectName: "buttonText"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 20 + (button.pressed ? 4 : 0) }
            width: Math.min(implicitWidth, parent.width - 50)
            size: Theme.largeText
            bold: true
            color: orange.visible ? Theme.ink : Theme.white
        }
        GrayOut { objectName: "grayOutPanel"; anchors.topMargin: 34; radius: height / 2; visible: false }
    }
}
