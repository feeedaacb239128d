import QtQuick
import QtQuick.Layouts
import Velmora

// A message of a chat row, in its balloon, with the time and the read mark beside it.
Item {
    id: bubble

    property bool own: false
    property bool stamp: false
    // What the row of a stamp shows in the balloon, over it and under the balloon's button and cover: the rows of words
    // have nothing there, and are made the quicker.
    default property alias content: balloon.data

    Panel {
        id: balloon
        anchors { top: parent.top; bottom: parent.bottom; topMargin: 8; bottomMargin: 8 }
        anchors.left: bubble.own ? undefined : parent.left
        anchors.right: bubble.own ? parent.right : undefined
        // Rounded up, so that a text measured a fraction wider than its whole pixels does not wrap its last word. The
        // widest line that the chat breaks a message into fits beside the time.
        width: bubble.stamp ? 200 : Math.min(Math.ceil(messageText.implicitWidth) + 2 * Theme.gap + 1, bubble.width - dateText.width - Theme.smallGap)
        radius: Theme.radius
        color: bubble.stamp ? "transparent" : bubble.own ? Theme.blush : Theme.white
        borderColor: bubble.stamp ? "transparent" : Theme.outline
        borderWidth: Theme.thinLine

        Text {
            id: messageText
            objectName: "messageText"
            anchors { fill: parent; margins: Theme.smallGap; leftMargin: Theme.gap; rightMargin: Theme.gap }
            // Under the cover it is laid out still, for the balloon's width, but not drawn.
            visible: !bubble.stamp && !cover.visible
            textFormat: Text.PlainText
            color: Theme.ink
            font { family: Texts.font; pixelSize: 30 }
            verticalAlignment: Text.AlignVCenter
            // Each line takes what the row's height counts for it; the script sets it for the font chosen.
            lineHeightMode: Text.FixedHeight
            lineHeight: 42
        }
        TapArea { objectName: "messageButton"; anchors.fill: parent; z: 1 }
        // Made for the first message that is hidden under it.
        Item {
            id: cover
            objectName: "mosaicImage"
            z: 1

            property Component part: Panel {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.sand

                Picture { anchors { fill: parent; margins: 6 } address: "Ornament/petal_ring"; fillMode: Picture.Crop; opacity: 0.5 }
            }

            anchors.fill: parent
            visible: false
        }
    }
    // The time at the foot of the balloon, beside it, with the read mark above.
    Label {
        id: dateText
        objectName: "dateText"
        anchors { bottom: balloon.bottom; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
        anchors.right: bubble.own ? balloon.left : undefined
        anchors.left: bubble.own ? undefined : balloon.right
        width: 120
        size: Theme.tinyText
        color: Theme.softInk
        bold: false
        horizontalAlignment: bubble.own ? Text.AlignRight : Text.AlignLeft
    }
    // The read mark, made for the first of the player's lines that the partner has read: most rows go without.
    Item {
        objectName: "optionText"

        property Component part: Label { anchors.bottom: parent.bottom; width: parent.width; size: Theme.tinyText; color: Theme.softInk; bold: false; horizontalAlignment: dateText.horizontalAlignment }

        anchors { bottom: dateText.top; left: dateText.left; right: dateText.right }
        visible: false
    }
}
