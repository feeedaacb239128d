import QtQuick
import Velmora

// One place of the pet beside the avatar.
Item {
    width: 220
    height: 100

    ToggleArea { id: toggle; objectName: "choiceToggle"; anchors.fill: parent }
    Face { anchors.fill: parent; tone: toggle.isOn ? "leaf" : "cream" }
    Label { objectName: "nameText"; anchors { fill: parent; margins: 12; bottomMargin: 18 } centered: true; size: Theme.smallText }
    TapArea { objectName: "choiceButton"; anchors.fill: parent }
}
