import QtQuick
import Velmora

// Blocks taps at once, but shows itself only when the wait is long enough to notice.
TapArea {
    id: view

    width: 1080
    height: 1920

    Spinner {
        id: spinner
        anchors.centerIn: parent
        opacity: 0
        visible: opacity > 0
    }
    SequentialAnimation {
        running: view.visible

        PropertyAction { target: spinner; property: "opacity"; value: 0 }
        PauseAnimation { duration: 250 }
        NumberAnimation { target: spinner; property: "opacity"; to: 1; duration: 150 }
    }
}
