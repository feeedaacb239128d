import QtQuick
import QtQuick.Layouts
import Velmora

// A notice in the middle of the chat, such as a profile that the partner opened. A tap shows it.
Item {
    width: 1016
    height: 150

    Panel {
        anchors { fill: parent; margins: 10; leftMargin: 90; rightMargin: 90 }
        radius: Theme.radius
        color: Theme.butter
        borderColor: Theme.gold
        borderWidth: Theme.thinLine

        Picture { objectName: "titleIconImage"; x: Theme.smallGap; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72 }
        Text {
            objectName: "messageText"
            anchors { fill: parent; leftMargin: 100; rightMargin: 60; topMargin: 8; bottomMargin: 30 }
            textFormat: Text.PlainText
            color: Theme.ink
            font { family: Texts.font; pixelSize: 30 }
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 42
        }
        Icon { objectName: "tapImage"; anchors { right: parent.right; top: parent.top; margins: 8 } address: "Icon/arrow_right"; size: 40 }
        TapArea { objectName: "messageButton"; anchors.fill: parent }
    }
}
