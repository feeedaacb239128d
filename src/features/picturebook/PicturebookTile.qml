import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a PicturebookItem, a tile of the grid. Its frame warms up with every stage claimed; the ribbon below shows the best stage reached.
Card {
    id: cell

    property int completedCount: 0
    property int bonusIndex: -1
    property int stageCount: 0
    property bool isUnpublished: false
    readonly property var frameColors: [Theme.sand, "#c9a678", Theme.water, Theme.gold, "#c58be0", Theme.coral]

    implicitWidth: 280
    implicitHeight: 330
    color: isUnpublished ? Theme.parchment : Theme.white
    borderColor: frameColors[Math.min(completedCount, frameColors.length - 1)]
    borderWidth: completedCount > 0 ? 8 : Theme.thinLine
    Layout.fillWidth: false

    TapArea { objectName: "button"; anchors.fill: parent; visible: !cell.isUnpublished }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
        width: 190
        height: 190
        visible: !cell.isUnpublished

        ItemIcon { objectName: "iconItem"; size: 190; anchors.centerIn: parent; Badge { visible: false } }
        Panel {
            objectName: "iconImageGrayOutImage"
            anchors.fill: parent
            radius: width * 0.18
            color: Qt.alpha(Theme.parchment, 0.45)
            visible: false
        }
    }
    // How many of the entry's stages are claimed.
    Picture {
        objectName: "completedStatusImage"
        anchors { left: parent.left; top: parent.top; margins: 6 }
        width: 48
        height: 48
        visible: !cell.isUnpublished
    }
    Panel {
        objectName: "grayFrameImage"
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        borderColor: Theme.tones.stone.edge
        borderWidth: Theme.thinLine
        visible: false
    }
    Label {
        objectName: "itemName"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 220; leftMargin: 14; rightMargin: 14 }
        size: Theme.tinyText
        centered: true
        visible: !cell.isUnpublished
    }
    Row {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 18; bottomMargin: 22 }
        spacing: 6
        visible: !cell.isUnpublished

        Repeater {
            model: cell.stageCount

            Icon {
                required property int index

                size: 30
                address: index <= cell.bonusIndex ? "Icon/star" : "Icon/star_empty"
            }
        }
    }
    IconButton {
        objectName: "receiveBonusButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        icon: "Icon/sparkle"
        tone: "leaf"
        size: 64
        visible: false
    }
    Label {
        objectName: "unPublishedText"
        anchors.centerIn: parent
        key: "[COMING_SOON]"
        size: Theme.smallText
        color: Theme.softInk
        visible: false
    }
}
