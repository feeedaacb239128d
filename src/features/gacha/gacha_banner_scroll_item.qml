import QtQuick
import Velmora

// A gacha box in a list, by its small banner. A box that needs a higher VIP level is veiled with the level it needs.
Item {
    width: 400
    height: 196

    TapArea { objectName: "button"; anchors.fill: parent }
    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.white
        lipColor: Theme.parchment
        lipHeight: 6
    }
    Picture { objectName: "bannerImage"; anchors { fill: parent; margins: 8; bottomMargin: 12 } }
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
