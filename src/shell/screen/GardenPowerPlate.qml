import QtQuick
import Velmora

// The look of a GardenPowerPanel.
Item {
    id: plate

    property bool isShowHGP: false
    // In degrees, about its horizontal axis.
    property real flip: 0

    implicitWidth: 340
    implicitHeight: 96
    transform: Scale { origin.y: plate.height / 2; yScale: Math.cos(plate.flip * Math.PI / 180) }

    TapArea {
        objectName: "gpStatusShowButton"
        anchors { fill: parent; topMargin: 10; bottomMargin: 10; rightMargin: 40 }

        Face { anchors.fill: parent; tone: "cream" }
        Chip {
            id: unit
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
            text: plate.isShowHGP ? "HGP" : "GP"
            tone: plate.isShowHGP ? "coral" : "leaf"
        }
        Label {
            objectName: "gardenPowerText"
            anchors { left: unit.right; right: parent.right; leftMargin: 6; rightMargin: 62; verticalCenter: unit.verticalCenter }
            horizontalAlignment: Text.AlignRight
        }
    }
    IconButton {
        property string tag: "gardenUIScriptRankingButton"

        objectName: "gpRankingButton"
        anchors.right: parent.right
        icon: "Icon/ranking"
        tone: plate.isShowHGP ? "coral" : "leaf"

        Badge { visible: false }
        Lock { radius: height / 2 }
    }
}
