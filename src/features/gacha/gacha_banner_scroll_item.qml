import QtQuick
import Velmora

// A gacha box in a list, by its small banner. A box that needs a higher VIP level is veiled with the level it needs.
// The cell is as large as its banner, with a frame around it.
Item {
    width: banner.width + 16
    height: banner.height + 20

    TapArea { objectName: "button"; anchors.fill: parent }
    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.white
        lipColor: Theme.parchment
        lipHeight: 6
    }
    Picture { id: banner; objectName: "bannerImage"; x: 8; y: 8; implicitWidth: 384; implicitHeight: 183 }
    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        borderColor: Theme.outline
        borderWidth: Theme.line
    }
    TapArea {
        objectName: "grayoutButton"
        anchors.fill: parent
        visible: false

        Panel { anchors.fill: parent; radius: Theme.radius; color: Theme.veil }
        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
            address: "Icon/lock"
            size: 64
        }
        Label {
            objectName: "grayoutText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: Math.min(implicitWidth, parent.width - 30)
            size: Theme.smallText
            bold: true
            color: Theme.white
        }
    }
}
