import QtQuick
import Velmora

// One brand of the filter: its emblem on a pill that is lit while it is chosen.
Item {
    width: 266
    height: 116

    ToggleArea {
        id: toggle
        objectName: "brandToggle"
        anchors.fill: parent

        Face { anchors.fill: parent; tone: toggle.isOn ? "water" : "cream" }
        Icon { objectName: "brandImage"; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 92 }
    }
}
