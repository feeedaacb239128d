import QtQuick
import Velmora

// Lies over every screen; only its button and its open panel take taps.
Item {
    width: 1080
    height: 1920

    Panel {
        objectName: "consolePanel"
        x: 40
        y: 110
        // Clear of the overlay, wherever a hold has moved it.
        width: 1000
        height: 580
        radius: Theme.smallRadius
        color: Theme.night
        borderColor: Theme.outline
        borderWidth: Theme.thinLine

        TapArea { anchors.fill: parent }
        Text {
            objectName: "logText"
            anchors { fill: parent; margins: 16 }
            clip: true
            verticalAlignment: Text.AlignBottom
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            color: Theme.white
            font { family: Texts.font; pixelSize: Theme.tinyText - 4 }
        }
    }
    Chip {
        objectName: "consoleChip"
        // Beside the overlay, at its right.
        x: 238
        y: 1350
        text: "LOG"
        tone: "water"
        TapArea { objectName: "consoleButton"; anchors.fill: parent }
    }
}
