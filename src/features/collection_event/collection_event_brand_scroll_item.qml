import QtQuick
import Velmora

// A brand whose pieces raise the points.
Panel {
    width: 150
    height: 150
    radius: Theme.radius
    color: Theme.white
    borderColor: Theme.sand
    borderWidth: Theme.line

    Picture { objectName: "brandImage"; anchors { fill: parent; margins: 16 } }
}
