import QtQuick
import Velmora

// A word or a number on a small coloured pill.
Panel {
    property alias key: label.key
    property alias text: label.text
    property alias size: label.size
    property string tone: "leaf"

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + size)
    implicitHeight: size + 18
    radius: height / 2
    color: Theme.tones[tone].face

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 10)
        size: Theme.tinyText + 2
        color: Theme.tones[parent.tone].ink
    }
}
