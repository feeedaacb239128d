import QtQuick
import QtQuick.Layouts
import Velmora

// A box to tick, with its caption. In a `group` it is drawn as a radio button.
ToggleArea {
    id: toggle

    property alias key: label.key
    property alias text: label.text
    property alias size: label.size

    implicitWidth: box.width + (text ? label.implicitWidth + 18 : 0)
    implicitHeight: 76
    opacity: interactable ? 1 : 0.5
    Layout.maximumWidth: Layout.fillWidth ? Number.POSITIVE_INFINITY : 860

    Panel {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: toggle.group ? 30 : 16
        color: toggle.isOn ? Theme.leaf : Theme.white
        borderColor: toggle.isOn ? Theme.pine : Theme.outline
        borderWidth: Theme.line

        Icon { anchors.centerIn: parent; visible: toggle.isOn && !toggle.group; address: "Icon/check_white"; size: 48 }
        Panel {
            anchors { fill: parent; margins: 18 }
            visible: toggle.isOn && !!toggle.group
            radius: 12
            color: Theme.white
        }
    }
    Label { id: label; anchors { fill: parent; leftMargin: box.width + 16 } size: Theme.smallText + 2 }
}
