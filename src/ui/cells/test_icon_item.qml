import QtQuick
import Velmora

// An entry of the developers' menu: its label over a tile, and its number in the corner.
Panel {
    id: tile

    implicitWidth: 200
    implicitHeight: 160
    radius: Theme.radius
    color: Theme.white
    bottomColor: Theme.parchment
    borderColor: Theme.outline
    borderWidth: Theme.line
    lipColor: Theme.sand
    lipHeight: 8

    Picture { objectName: "iconImage"; visible: false }
    Chip { objectName: "iconNumText"; opacity: text === "" ? 0 : 1 }
    ToggleArea { objectName: "iconToggle"; visible: false }
    Paragraph {
        objectName: "mainText"
        anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 46; bottomMargin: 12 }
        size: Theme.smallText
        bold: true
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.tinyText - 4
    }
    Chip {
        objectName: "indexText"
        tone: "water"
        anchors { left: parent.left; top: parent.top; margins: 8 }
        visible: text !== ""
    }
    TapArea { objectName: "iconButton"; anchors.fill: parent }
}
