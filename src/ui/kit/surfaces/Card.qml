import QtQuick
import QtQuick.Layouts
import Velmora

// A white card: the ground of a list row, or of things that belong together.
Panel {
    radius: Theme.radius
    color: Theme.white
    borderColor: Theme.sand
    borderWidth: Theme.thinLine
    lipColor: Theme.parchment
    lipHeight: 6
    Layout.fillWidth: true
}
