import QtQuick
import Velmora

// Lies over every screen; only its own parts take taps.
Item {
    width: 1080
    height: 1920

    // Where the overlay stands on the title: its dialogs all stand in the middle of the screen, and the sky above
    // the logo is empty on the right.
    Item {
        objectName: "titleCorner"
        x: 848
        y: 40
        width: 220
        height: 130
    }
    // In the garden's gap on the left, between the crate and the picture book's button, clear of the plots.
    Item {
        objectName: "moveObjectBase"
        x: 12
        y: 1226
        width: 220
        height: 130

        Panel {
            anchors.fill: parent
            radius: Theme.smallRadius
            color: Theme.night
            borderColor: Theme.outline
            borderWidth: Theme.thinLine
            opacity: 0.8

            // A press on the overlay is the overlay's: it never reaches the garden behind it.
            TapArea { anchors.fill: parent }
        }
        Column {
            anchors { left: parent.left; right: button.left; top: parent.top; margins: 10 }
            spacing: 4
            Label { objectName: "debugFPSText"; text: "FPS:"; size: Theme.tinyText - 2; color: Theme.white; width: parent.width }
            Item {
                width: parent.width
                height: ids.implicitHeight
                Text {
                    id: ids
                    objectName: "debugUserIdText"
                    width: parent.width
                    textFormat: Text.PlainText
                    color: Theme.butter
                    font { family: Texts.font; pixelSize: Theme.tinyText; bold: true }
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
                TapArea { objectName: "debugUserIdButton"; anchors.fill: parent }
            }
        }
        IconButton {
            id: button
            objectName: "resetButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 8 }
            icon: "Icon/settings"
            size: 64
        }
    }
}
