import QtQuick
import Velmora

// A message of the couple scene, in a speech panel over the garden.
FullScreen {
    id: root

    // Where it stands: the offer above the offerer, the answers above the one who answers.
    property real panelY: 1180
    property color ground: Theme.white
    property string iconAddress: "Icon/heart"

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter }
        y: root.panelY
        width: 880
        height: message.implicitHeight + 80
        radius: Theme.largeRadius
        color: root.ground
        borderColor: Theme.outline
        borderWidth: Theme.thinLine
        lipColor: Theme.sand
        lipHeight: 8

        Icon { x: 24; y: 24; address: root.iconAddress; size: 64 }
        Paragraph {
            id: message
            objectName: "messageText"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 110; rightMargin: 40 }
            centered: false
        }
    }
}
