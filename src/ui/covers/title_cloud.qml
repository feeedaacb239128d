import QtQuick
import Velmora

// Banks of cloud in the top corners of the title, which part when the garden is ready.
FullScreen {
    property bool isLoadCompleted: false
    property real parting: isLoadCompleted ? 540 : 0

    Behavior on parting { NumberAnimation { duration: 2000; easing.type: Easing.InOutSine } }

    Picture { x: -parent.parting; y: -60; address: "Title/clouds" }
    Picture { x: 1080 - width + parent.parting; y: -110; address: "Title/clouds"; mirror: true }
}
