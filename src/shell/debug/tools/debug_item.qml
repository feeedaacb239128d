import QtQuick
import Velmora

// Lies over every screen; only its own parts take taps.
Item {
    width: 1080
    height: 1920

    // Where the overlay stands on the title: low on the left, under the title's buttons and the sign-up dialog, which
    // leave no room for it elsewhere but the sky, and none there for a hold's move up.
    Item {
        objectName: "titleCorner"
        x: 12
        y: 1826
        width: 220
        height: 84
    }
    // In the garden's gap on the left, between the column of events and the picture book's button, clear of the
    // plots: low in it, and a hold's move above, high in it.
    Item {
        objectName: "moveObjectBase"
        x: 12
        y: 1330
        width: 220
        height: 84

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
            anchors { left: parent.left; right: button.left; verticalCenter: parent.verticalCenter; leftMargin: 10; rightMargin: 6 }
            spacing: 0
            Label { objectName: "debugFPSText"; text: "FPS:"; size: Theme.tinyText - 4; color: Theme.white; width: parent.width }
            Item {
                width: parent.width
                height: ids.implicitHeight
                Text {
                    id: ids
                    objectName: "debugUserIdText"
                    width: parent.width
                    textFormat: Text.PlainText
                    color: Theme.butter
                    font { family: Texts.font; pixelSize: Theme.tinyText - 4; bold: true }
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
            size: 60
        }
    }
}
