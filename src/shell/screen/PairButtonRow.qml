import QtQuick
import Velmora

// The player's face, and one button for each garden slot. The buttons lie folded; a script spreads them by `pitch`.
Item {
    id: row

    readonly property real pitch: 130

    width: 740
    height: 132

    Thumbnail { objectName: "myThumbnailIcon"; size: 132 }
    TapArea { objectName: "profileButton"; width: 132; height: 132 }
    Item {
        property string tag: "gardenUIScriptMatchingButton"

        x: 152
        y: 12
        width: 108
        height: 108

        IconButton { objectName: "arrowButton"; x: 120; y: 22; size: 64; icon: "Icon/arrow_right" }
        Item {
            Repeater {
                model: 4

                Thumbnail {
                    property bool isFree: false
                    property string tag

                    objectName: "pairButton"
                    size: 108

                    Icon { anchors.centerIn: parent; visible: parent.isFree; address: "Icon/matching"; size: 68 }
                }
            }
        }
        TapArea {
            readonly property bool hides: false

            objectName: "lockableUI"
            x: -2
            y: -2
            width: 480
            height: 112
            visible: false

            Face { anchors.fill: parent; radius: Theme.radius; tone: "cream" }
            Icon { x: 18; y: 16; size: 72; address: "Icon/matching" }
            Icon { x: 58; y: 52; size: 44; address: "Icon/lock" }
            BoxedText {
                objectName: "countdownText"
                anchors { fill: parent; margins: 10; leftMargin: 112; bottomMargin: 16 }
                size: Theme.tinyText + 4
                bold: true
                centered: true
            }
            TapArea { objectName: "lockTap"; anchors.fill: parent }
        }
    }
}
