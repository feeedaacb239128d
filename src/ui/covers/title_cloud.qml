import QtQuick
import Velmora

// Banks of cloud at both sides of the title, which part when the garden is ready.
FullScreen {
    property bool isLoadCompleted: false
    property real parting: isLoadCompleted ? 840 : 650

    Behavior on parting { NumberAnimation { duration: 2000; easing.type: Easing.InOutSine } }

    Picture { x: -parent.parting; address: "Ornament/cloud_bank"; opacity: 0.85 }
    Picture { x: 1080 - width + parent.parting; address: "Ornament/cloud_bank"; mirror: true; opacity: 0.85 }
}
