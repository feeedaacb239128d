import QtQuick
import Velmora

TapArea {
    id: unit

    width: 258
    height: 76

    Face {
        anchors { fill: parent; leftMargin: 30; topMargin: 7; bottomMargin: 7 }
        tone: "cream"
        borderWidth: Theme.thinLine
        lipHeight: 5
    }
    Icon { objectName: "propertyImage"; x: 6; size: 76 }
    Label {
        objectName: "propertyNumText"
        anchors { fill: parent; leftMargin: 84; rightMargin: unit.interactable ? 60 : 24; bottomMargin: 4 }
        size: Theme.smallText + 2
        minimumPixelSize: 18
        horizontalAlignment: Text.AlignRight
    }
    Face {
        objectName: "shopSign"
        x: 204; y: 14; width: 46; height: 46
        borderWidth: 2
        lipHeight: 3

        Icon { anchors.centerIn: parent; address: "Icon/plus_white"; size: 34 }
    }
    Face {
        objectName: "informationSign"
        x: 204; y: 14; width: 46; height: 46
        tone: "water"
        borderWidth: 2
        lipHeight: 3

        Icon { anchors.centerIn: parent; address: "Icon/info_white"; size: 34 }
    }
}
