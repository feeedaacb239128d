import QtQuick
import QtQuick.Layouts
import Velmora

// A question on the left and its answer on the right, with the reward for a first answer and an edit button. The
// script gives the row its height from the answer's lines; the question and the button keep to the first 50.
RowLayout {
    id: row

    property bool isFreeInput: false
    property int lineCount: 1
    property real rowHeight: 50
    // Room left and right of the answer inside its panel.
    property real textInsetLeft: 12
    property real textInsetRight: 12

    spacing: Theme.smallGap
    Layout.fillWidth: true
    Layout.preferredHeight: rowHeight
    Layout.minimumHeight: rowHeight
    Layout.maximumHeight: rowHeight

    Label { objectName: "leftText"; size: Theme.smallText; color: Theme.softInk; Layout.preferredWidth: 340; Layout.preferredHeight: 50; Layout.alignment: Qt.AlignTop }
    Panel {
        radius: Theme.smallRadius
        color: Theme.white
        borderColor: Theme.sand
        borderWidth: Theme.thinLine
        Layout.fillWidth: true
        Layout.fillHeight: true

        Paragraph {
            objectName: "rightText"
            // A free text starts at the top of its five lines.
            anchors { left: parent.left; right: reward.left; leftMargin: row.textInsetLeft; rightMargin: row.textInsetRight }
            y: row.isFreeInput ? 2 : (parent.height - height) / 2
            size: Theme.smallText
            lineHeightMode: Text.FixedHeight
            lineHeight: 42
            maximumLineCount: row.lineCount
            horizontalAlignment: row.isFreeInput ? Text.AlignLeft : Text.AlignHCenter
        }
        RowLayout {
            id: reward
            objectName: "rewardItemPanel"
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            width: visible ? implicitWidth : 0
            visible: false

            ItemIcon { objectName: "rewardIconItem"; size: 44 }
        }
    }
    IconButton { objectName: "editButton"; icon: "Icon/edit"; size: 50; Layout.alignment: Qt.AlignTop; visible: false }
}
