import QtQuick
import QtQuick.Layouts
import Velmora

Panel {
    implicitHeight: Theme.line
    radius: height / 2
    color: Theme.sand
    Layout.fillWidth: true
}
