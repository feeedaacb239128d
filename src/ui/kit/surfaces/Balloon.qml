import QtQuick
import Velmora

// A speech balloon that fits its line and points down.
Item {
    property alias key: label.key
    property alias text: label.text
    property alias size: label.size

    implicitWidth: label.implicitWidth + 2 * Theme.gap
    implicitHeight: label.size + 40

    Panel {
        x: (parent.width - width) / 2
        y: parent.height - 16
        width: 26
        height: 26
        rotation: 45
        radius: 5
        color: Theme.outline
    }
    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.white
        borderColor: Theme.outline
        borderWidth: Theme.thinLine
    }
    Panel {
        x: (parent.width - width) / 2
        y: parent.height - 17
        width: 20
        height: 20
        rotation: 45
        radius: 3
        color: Theme.white
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
        size: Theme.smallText
        centered: true
    }
}
