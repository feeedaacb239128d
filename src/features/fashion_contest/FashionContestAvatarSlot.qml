import QtQuick
import Velmora

// An entered outfit on its card background, as the entry windows show it.
Panel {
    property string prefix
    property bool mirrored: false

    implicitWidth: 300
    implicitHeight: 300 * 820 / 450
    radius: Theme.smallRadius
    color: Theme.sky
    borderColor: Theme.outline
    borderWidth: Theme.thinLine

    Picture { objectName: prefix + "CardImage"; anchors { fill: parent; margins: 6 } fillMode: Picture.Stretch }
    Picture { objectName: prefix + "AvatarImage"; anchors { fill: parent; margins: 6 } mirror: parent.mirrored }
}
