import QtQuick
import Velmora

// A line of chat over an avatar's head. A line covered until both partners have shown their age lies under a mosaic.
Panel {
    property alias text: line.text
    property bool isCovered: false

    width: Math.max(line.implicitWidth + 2 * Theme.gap, 120)
    height: 68
    radius: height / 2
    color: Theme.white
    borderColor: Theme.coral
    borderWidth: Theme.thinLine

    // Under the mosaic it is laid out still, for the balloon's width, but not drawn.
    Label { id: line; objectName: "messageText"; anchors.centerIn: parent; size: Theme.smallText; visible: !parent.isCovered }
    Panel {
        objectName: "mosaicImage"
        anchors.fill: parent
        radius: parent.radius
        color: Theme.sand
        visible: parent.isCovered

        Picture { anchors { fill: parent; margins: 6 } address: "Ornament/petal_ring"; fillMode: Picture.Crop; opacity: 0.5 }
    }
}
