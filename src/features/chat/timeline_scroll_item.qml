import QtQuick
import QtQuick.Layouts
import Velmora

// What a partner did, with their face and when.
Card {
    implicitWidth: 1016
    implicitHeight: 170

    Thumbnail { objectName: "thumbnail"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 120 }
    Label { objectName: "nameText"; x: 170; y: 18; width: 500; size: Theme.smallText }
    Label { objectName: "dateText"; anchors { right: parent.right; top: parent.top; margins: 18 } size: Theme.tinyText; bold: false; color: Theme.softInk }
    Text {
        objectName: "descriptionText"
        x: 170
        y: 62
        width: parent.width - 170 - Theme.gap
        height: parent.height - 72
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: Theme.ink
        font { family: Texts.font; pixelSize: 30 }
    }
}
