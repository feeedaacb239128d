import QtQuick
import Velmora

// One tab of the GardenFooter.
ToggleArea {
    id: tab

    property alias icon: picture.address
    property alias key: label.key
    property string tag

    group: parent
    width: 200
    height: 144

    Panel {
        objectName: "onMark"
        anchors.fill: parent
        visible: tab.isOn
        radius: Theme.radius + 8
        color: Theme.mint
        borderColor: Theme.leaf
        borderWidth: Theme.line
    }
    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 92; opacity: lock.visible ? 0.35 : 1 }
    Label {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        size: Theme.tinyText + 2
        centered: true
        color: lock.visible ? Theme.faintInk : tab.isOn ? Theme.pine : Theme.ink
    }
    Badge { visible: false; anchors { rightMargin: 24; topMargin: 0 } }
    Lock { id: lock; color: "transparent" }
}
