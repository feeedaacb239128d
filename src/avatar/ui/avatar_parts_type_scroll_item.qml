import QtQuick
import Velmora

// One kind of equipment of the filter.
ToggleArea {
    id: toggle

    objectName: "typeToggle"
    width: 160
    height: 88

    Face { anchors.fill: parent; tone: toggle.isOn ? "water" : "cream" }
    Icon { objectName: "typeImage"; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 64 }
}
