import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "coral"
    title: " "
    buttons: Item {
        objectName: "okButtonBases"
        implicitWidth: ok.implicitWidth
        implicitHeight: ok.implicitHeight

        Button { id: ok; objectName: "okButton"; anchors.fill: parent; tone: "coral" }
    }

    Item {
        implicitWidth: 420
        implicitHeight: 620
        Layout.alignment: Qt.AlignHCenter

        Panel {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.sky
            borderColor: Theme.outline
            borderWidth: Theme.line
        }
        Item {
            anchors { fill: parent; margins: 12 }
            clip: true

            Picture { objectName: "backgroundImage"; anchors.fill: parent; fillMode: Picture.Crop }
            Picture {
                objectName: "avatarImage"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                height: parent.height
                width: height * 450 / 820
            }
        }
        Item {
            objectName: "getMatchingCard"
            anchors { right: parent.right; top: parent.top; margins: -30 }
            width: 150
            height: 150

            Icon { address: "Icon/ticket"; size: 150; rotation: 12 }
        }
        Item {
            objectName: "getOffer"
            anchors { right: parent.right; top: parent.top; margins: -30 }
            width: 150
            height: 150

            Icon { address: "Icon/heart"; size: 150; rotation: 12 }
        }
    }
}
