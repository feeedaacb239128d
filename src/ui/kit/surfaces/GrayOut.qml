import QtQuick
import Velmora

// Covers its parent, with a reason if there is one. It swallows taps unless it is made `clickable`.
Panel {
    property bool clickable: false
    property alias key: label.key
    property alias text: label.text

    anchors.fill: parent
    z: 2
    radius: Theme.radius
    color: Theme.veil

    TapArea { anchors.fill: parent; visible: !parent.clickable }
    BoxedText {
        id: label
        anchors { fill: parent; margins: Theme.smallGap }
        size: Theme.bodyText
        bold: true
        centered: true
        color: Theme.white
    }
}
