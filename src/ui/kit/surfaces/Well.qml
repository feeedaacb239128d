import QtQuick
import QtQuick.Layouts
import Velmora

// A sunken area: the ground of a list, a picture or a value.
Panel {
    radius: Theme.radius
    color: Theme.parchment
    Layout.fillWidth: true
}
