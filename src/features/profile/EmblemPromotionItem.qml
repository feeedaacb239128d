import QtQuick
import QtQuick.Layouts
import Velmora

// The emblem as the shop sells it, with a word on what it brings.
Card {
    implicitHeight: 420

    Item {
        objectName: "emblemRect"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: 280
        height: 280
    }
    Paragraph {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        key: "[EMBLEM_PROMOTION_CONTENT]"
    }
}
