import QtQuick
import QtQuick.Layouts
import Velmora

// A value along a track.
SliderArea {
    id: slider

    property string tone: "leaf"

    implicitWidth: 500
    implicitHeight: 76
    inset: knob.width / 2
    opacity: interactable ? 1 : 0.5
    Layout.fillWidth: true

    Panel {
        anchors { left: parent.left; right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }
        height: 22
        radius: 11
        color: Theme.sand

        Panel { width: knob.x + 16; height: parent.height; radius: 11; color: Theme.tones[slider.tone].face }
    }
    Face {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: slider.ratio * (slider.width - width)
        width: 64
        height: 64
        tone: "cream"
    }
}
