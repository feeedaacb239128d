import QtQuick
import Velmora

// A user's avatar on its card, with the name and profile line below and the emblem at the top corner.
Item {
    id: part

    // The left one of two faces the right one.
    property bool mirrored: false

    implicitWidth: 420
    implicitHeight: portrait.height + caption.height + 24

    Panel {
        id: portrait
        anchors { left: parent.left; right: parent.right; top: parent.top }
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
        anchors { top: parent.top; right: parent.right; topMargin: -20; rightMargin: -20 }
        width: 130
        height: 130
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
