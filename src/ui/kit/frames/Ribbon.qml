import QtQuick
import Velmora

// The title plate of a frame.
Face {
    id: ribbon

    property alias key: label.key
    property alias text: label.text
    property real maximumWidth: 720

    width: Math.min(maximumWidth, Math.max(440, label.implicitWidth + 120))
    height: 104

    Label {
        id: label
        objectName: "titleText"
        anchors { fill: parent; leftMargin: 40; rightMargin: 40; bottomMargin: 8 }
        size: Theme.titleText
        centered: true
        color: ribbon.colors.ink
    }
}
