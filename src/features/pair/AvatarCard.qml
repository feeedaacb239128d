import QtQuick
import Velmora

// A user's avatar on its card, with the name and profile line below and the emblem over the top of the card, where
// the sky is: the emblem shows at its own size, which is wider than a corner.
Item {
    id: part

    // The left one of two faces the right one.
    property bool mirrored: false
    // Above the card, the part of the emblem that does not lie over the sky.
    readonly property real emblemBand: 236

    implicitWidth: 420
    implicitHeight: emblemBand + portrait.height + caption.height + 24

    Panel {
        id: portrait
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: part.emblemBand }
        height: width * 820 / 450
        radius: Theme.smallRadius
        color: Theme.sky
        bottomColor: Theme.mint
        borderColor: Theme.outline
        borderWidth: Theme.thinLine

        Picture { objectName: "cardImage"; anchors { fill: parent; margins: Theme.thinLine } fillMode: Picture.Stretch }
        Picture {
            objectName: "avatarImage"
            anchors { fill: parent; margins: Theme.thinLine }
            transform: Scale { xScale: part.mirrored ? -1 : 1; origin.x: portrait.width / 2 }
        }
    }
    Item {
        objectName: "emblemPanel"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: 320
        height: 320
    }
    // The name over the profile line; a long profile line shrinks rather than breaking inside a part.
    Label {
        id: caption
        objectName: "userText"
        anchors { left: parent.left; right: parent.right; top: portrait.bottom; topMargin: 12 }
        size: Theme.smallText
        bold: false
        centered: true
    }
}
