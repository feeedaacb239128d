import QtQuick
import QtQuick.Layouts
import Velmora

// A question on the left and its answer on the right, with the reward for a first answer and an edit button.
RowLayout {
    property bool isFreeInput: false

    spacing: Theme.smallGap
    Layout.fillWidth: true

    Label { objectName: "leftText"; size: Theme.smallText; color: Theme.softInk; Layout.preferredWidth: 300; Layout.alignment: Qt.AlignTop; Layout.topMargin: 14 }
    Panel {
        radius: Theme.smallRadius
        color: Theme.white
        borderColor: Theme.sand
        borderWidth: Theme.thinLine
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(answer.implicitHeight + 24, parent.isFreeInput ? 5 * Theme.smallText * 1.4 + 24 : 72)

        Paragraph {
            id: answer
            objectName: "rightText"
            anchors { left: parent.left; right: reward.left; top: parent.top; margins: 12; leftMargin: 20 }
            size: Theme.smallText
            horizontalAlignment: parent.parent.isFreeInput ? Text.AlignLeft : Text.AlignHCenter
        }
        RowLayout {
            id: reward
            objectName: "rewardItemPanel"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: visible ? implicitWidth : 0
            visible: false

            ItemIcon { objectName: "rewardIconItem"; size: 64 }
        }
    }
    IconButton { objectName: "editButton"; icon: "Icon/edit"; size: 72; Layout.alignment: Qt.AlignTop; visible: false }
}
