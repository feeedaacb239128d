import QtQuick
import Velmora

// A setting that is on or off.
ToggleArea {
    id: toggle

    implicitWidth: 128
    implicitHeight: 72
    opacity: interactable ? 1 : 0.5

    Panel {
        anchors.fill: parent
        radius: height / 2
        color: toggle.isOn ? Theme.leaf : Theme.sand
        borderColor: toggle.isOn ? Theme.pine : Theme.outline
        borderWidth: Theme.thinLine
    }
    Face {
        x: toggle.isOn ? toggle.width - width - 7 : 7
        y: 7
        width: height
        height: toggle.height - 14
        tone: "cream"
        borderWidth: 0

        Behavior on x { NumberAnimation { duration: 100 } }
    }
}
