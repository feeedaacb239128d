import QtQuick
import Velmora

// A line that can be read on any picture. It is drawn many times over, so keep it out of lists.
Label {
    id: label

    property color outline: Theme.ink
    property real thickness: Math.max(3, size / 12)

    color: Theme.white
    centered: true

    Repeater {
        model: 12

        Label {
            required property int index

            x: label.thickness * Math.cos(index * Math.PI / 6)
            y: label.thickness * Math.sin(index * Math.PI / 6)
            z: -1
            width: label.width
            height: label.height
            text: label.text
            font: label.font
            color: label.outline
            horizontalAlignment: label.horizontalAlignment
        }
    }
}
