import QtQuick
import Velmora

// The look of a tick or a radio dot, for a row that takes the tap itself.
Panel {
    id: mark

    property bool isOn: false
    property bool isRadio: false

    implicitWidth: 60
    implicitHeight: 60
    radius: isRadio ? 30 : 16
    color: isOn ? Theme.leaf : Theme.white
    borderColor: isOn ? Theme.pine : Theme.outline
    borderWidth: Theme.line

    Icon { anchors.centerIn: parent; visible: mark.isOn && !mark.isRadio; address: "Icon/check_white"; size: 48 }
    Panel { anchors { fill: parent; margins: 18 } visible: mark.isOn && mark.isRadio; radius: 12; color: Theme.white }
}
