import QtQuick
import QtQuick.Layouts
import Velmora

// A bar filled to `value`, from 0 to 1, with an optional text on it.
Panel {
    id: bar

    property real value: 0
    property string tone: "leaf"
    property alias text: label.text

    implicitWidth: 600
    implicitHeight: 40
    radius: height / 2
    color: Theme.parchment
    borderColor: Theme.outline
    borderWidth: Theme.thinLine
    Layout.fillWidth: true

    Panel {
        objectName: "fill"
        x: 6
        y: 6
        width: Math.max(height, (bar.width - 12) * Math.min(bar.value, 1))
        height: bar.height - 12
        visible: bar.value > 0
        radius: height / 2
        color: Theme.tones[bar.tone].top
        bottomColor: Theme.tones[bar.tone].face
    }
    Label { id: label; anchors.fill: parent; size: Theme.tinyText + 2; centered: true }
}
