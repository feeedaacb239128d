import QtQuick
import QtQuick.Layouts
import Velmora

// A wide balloon: the sentence, and a mark in its corner once the sentence is whole and a tap goes on.
Panel {
    id: balloon

    implicitWidth: 960
    implicitHeight: Math.max(260, text.implicitHeight + 110)
    radius: Theme.radius * 1.5
    color: Theme.white
    borderColor: Theme.outline
    borderWidth: Theme.line
    lipColor: Theme.parchment
    lipHeight: 10

    Paragraph {
        id: text
        objectName: "text"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 44 }
        size: Theme.bodyText
        centered: false
        horizontalAlignment: Text.AlignLeft
    }
    Icon {
        objectName: "forwardImage"
        anchors { right: parent.right; bottom: parent.bottom; margins: 26 }
        address: "Icon/arrow_down"
        size: 52
        visible: false

    }
    TapArea { objectName: "button"; anchors.fill: parent }
}
