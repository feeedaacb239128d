import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a ConditionInfoPanel: a label on the left; on the right a text, a reward and an edit button.
Item {
    id: row

    // How far the row stands in from the sides of the list that holds it.
    property real inset: 0
    // The columns' widths as the script gives them; until it does, the left one is 330 and the right one fills the
    // row. Where the row is narrower than both and the edit button, both are narrowed alike.
    property real leftColumnWidth: 330
    property real rightColumnWidth: -1
    readonly property real columnGap: 10
    readonly property real fit: rightColumnWidth < 0 ? 1
        : Math.min(1, (width - editPanel.width - columnGap) / (leftColumnWidth + columnGap + rightColumnWidth))

    implicitWidth: 860
    implicitHeight: 50
    Layout.fillWidth: true
    Layout.leftMargin: inset
    Layout.rightMargin: inset

    Item {
        id: leftTextPanel
        objectName: "leftTextPanel"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: row.leftColumnWidth * row.fit
        height: 50

        Label { objectName: "leftText"; anchors.fill: parent; size: Theme.smallText }
    }
    // The right column and its text box fill the row until the script sizes them.
    Item {
        objectName: "rightContentPanel"
        anchors { left: parent.left; leftMargin: leftTextPanel.width + row.columnGap; verticalCenter: parent.verticalCenter }
        width: row.rightColumnWidth < 0 ? editPanel.x - x : row.rightColumnWidth * row.fit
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
