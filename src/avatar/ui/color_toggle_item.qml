import QtQuick
import Velmora

// One choice of an option panel: a colour swatch or a picture, ringed while it is the outfit's. It fits the panel's
// strip of choices, which is 112 high.
Item {
    width: 104
    height: 104

    ToggleArea { id: toggle; objectName: "choiceToggle"; anchors.fill: parent }
    Panel { anchors.fill: parent; radius: 24; color: Theme.white; borderColor: toggle.isOn ? Theme.leaf : Theme.outline; borderWidth: toggle.isOn ? 8 : Theme.line }
    Panel { objectName: "colorSwatch"; anchors { fill: parent; margins: 16 } radius: width / 2; color: "transparent"; borderColor: Theme.outline; borderWidth: Theme.thinLine }
    Picture { objectName: "colorImage"; anchors { fill: parent; margins: 10 } visible: false }
    TapArea { objectName: "choiceButton"; anchors.fill: parent }
}
