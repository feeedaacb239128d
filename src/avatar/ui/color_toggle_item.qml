import QtQuick
import Velmora

// One choice of an option panel: a colour swatch or a picture, ringed while it is the outfit's.
Item {
    width: 128
    height: 128

    ToggleArea { id: toggle; objectName: "choiceToggle"; anchors.fill: parent }
    Panel { anchors.fill: parent; radius: 28; color: Theme.white; borderColor: toggle.isOn ? Theme.leaf : Theme.outline; borderWidth: toggle.isOn ? 10 : Theme.line }
    Panel { objectName: "colorSwatch"; anchors { fill: parent; margins: 20 } radius: width / 2; color: "transparent"; borderColor: Theme.outline; borderWidth: Theme.thinLine }
    Picture { objectName: "colorImage"; anchors { fill: parent; margins: 12 } visible: false }
    TapArea { objectName: "choiceButton"; anchors.fill: parent }
}
