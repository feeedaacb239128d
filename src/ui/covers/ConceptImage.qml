import QtQuick
import Velmora

// One picture of the title's story: a few icons over a sentence.
Card {
    id: card

    property alias key: sentence.key
    property var icons: []

    objectName: "effectImage"
    width: 900
    height: 480
    opacity: 0
    radius: Theme.largeRadius
    color: Theme.cream
    borderColor: Theme.outline
    borderWidth: 5

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        spacing: 32

        Repeater {
            model: card.icons

            Icon { required property string modelData; address: "Icon/" + modelData; size: 210 }
        }
    }
    BoxedText {
        id: sentence
        anchors { fill: parent; margins: Theme.margin; topMargin: 290 }
        size: Theme.largeText
        bold: true
        centered: true
    }
    Picture { x: -42; y: -44; address: "Ornament/sprig" }
}
