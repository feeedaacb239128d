import QtQuick
import Velmora

// Rises in under a vote's instruction line, above the cards, stays a while and fades before it goes.
Item {
    id: toast

    width: 1080
    height: 1920

    Panel {
        id: plate
        objectName: "plate"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 486
        width: Math.min(900, text.implicitWidth + 2 * Theme.margin)
        height: Math.max(76, text.implicitHeight + 20)
        radius: height / 2
        color: Theme.butter
        borderColor: Theme.gold
        borderWidth: Theme.line

        Label { id: text; objectName: "text"; anchors.centerIn: parent; width: parent.width - 2 * Theme.gap; centered: true }
    }
    SequentialAnimation {
        running: true

        ParallelAnimation {
            NumberAnimation { target: plate; property: "opacity"; from: 0; to: 1; duration: 300 }
            NumberAnimation { target: plate; property: "y"; from: 526; to: 486; duration: 300; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 2400 }
        NumberAnimation { target: plate; property: "opacity"; to: 0; duration: 500 }
    }
}
