import QtQuick
import Velmora

// A line of chat over an avatar's head. A line covered until both partners have shown their age says why it is.
Panel {
    property alias text: line.text
    property bool isCovered: false

    width: Math.max((isCovered ? reason.implicitWidth : line.implicitWidth) + 2 * Theme.gap, 120)
    height: 68
    radius: height / 2
    color: isCovered ? Theme.sand : Theme.white
    borderColor: Theme.coral
    borderWidth: Theme.thinLine

    Label { id: line; objectName: "messageText"; anchors.centerIn: parent; size: Theme.smallText; visible: !parent.isCovered }
    Label {
        id: reason
        objectName: "coveredText"
        anchors.centerIn: parent
        key: "[CHAT_BALLOON_COVERED]"
        size: Theme.tinyText
        color: Theme.softInk
        visible: parent.isCovered
    }
}
