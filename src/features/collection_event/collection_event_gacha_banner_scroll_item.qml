import QtQuick
import Velmora

// An event's gacha box by its small banner; the selected one is ringed in leaf green and ticked.
Item {
    width: 360
    height: 176

    TapArea { objectName: "button"; anchors.fill: parent }
    Panel { anchors.fill: parent; radius: Theme.radius; color: Theme.white; lipColor: Theme.parchment; lipHeight: 6 }
    Picture { objectName: "bannerImage"; anchors { fill: parent; margins: 8; bottomMargin: 12 } }
    Item {
        objectName: "selectedMark"
        anchors.fill: parent
        visible: false

        Panel { anchors { fill: parent; margins: -6 } radius: Theme.radius + 6; color: "transparent"; borderColor: Theme.leaf; borderWidth: 10 }
        Icon { anchors { right: parent.right; top: parent.top; margins: -18 } address: "Icon/done"; size: 56 }
    }
    TapArea {
        objectName: "grayoutButton"
        anchors.fill: parent
        visible: false

        Panel { anchors.fill: parent; radius: Theme.radius; color: Theme.veil }
        Label { objectName: "grayoutText"; anchors.centerIn: parent; size: Theme.smallText; color: Theme.white }
    }
}
