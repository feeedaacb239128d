import QtQuick
import Velmora

// One kind of equipment of the filter.
Item {
    width: 158
    height: 88

    ToggleArea {
        id: toggle
        objectName: "typeToggle"
        anchors.fill: parent

        Face { anchors.fill: parent; tone: toggle.isOn ? "water" : "cream" }
        Icon { objectName: "typeImage"; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 64 }
    }
}
