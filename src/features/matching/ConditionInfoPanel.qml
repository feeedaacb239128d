import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a ConditionInfoPanel: a label on the left; on the right a text, a reward and an edit button.
Item {
    // How far the row stands in from the sides of the list that holds it.
    property real inset: 0

    implicitWidth: 860
    implicitHeight: 50
    Layout.fillWidth: true
    Layout.leftMargin: inset
    Layout.rightMargin: inset

    Item {
        objectName: "leftTextPanel"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 330
        height: 50

        Label { objectName: "leftText"; anchors.fill: parent; size: Theme.smallText }
    }
    // The right column and its text box fill the row until the script sizes them.
    Item {
        objectName: "rightContentPanel"
        anchors { left: parent.left; leftMargin: 340; verticalCenter: parent.verticalCenter }
        width: editPanel.x - x
        height: parent.height

        Item {
            objectName: "rightTextPanel"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: parent.width
            height: parent.height - 8

            Panel { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.white; borderColor: Theme.sand; borderWidth: 2 }
            Label {
                objectName: "rightText"

                // The text's inset from its box, as the script's initial spaces give it; the script may set it anew.
                property real insetLeft: 48
                property real insetRight: 0
                property real insetTop: -5
                property real insetBottom: 2

                anchors {
                    fill: parent
                    leftMargin: insetLeft
                    rightMargin: insetRight
                    topMargin: insetTop
                    bottomMargin: insetBottom
                }
                size: Theme.smallText
                bold: false
                color: Theme.softInk
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
            }
        }
        Row {
            objectName: "rewardItemPanel"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 4
            visible: false

            Icon { objectName: "rewardItemImage"; size: 40 }
            Label { objectName: "rewardItemNumText"; size: Theme.tinyText }
        }
    }
    Item {
        id: editPanel
        objectName: "editButtonPanel"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: visible ? 84 : 0
        height: 70
        visible: false

        IconButton { objectName: "editButton"; anchors.centerIn: parent; icon: "Icon/edit"; size: 70 }
    }
}
