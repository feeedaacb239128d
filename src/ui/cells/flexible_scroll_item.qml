import QtQuick
import Velmora

Card {
    implicitWidth: 860
    implicitHeight: paragraph.implicitHeight

    Paragraph {
        id: paragraph
        objectName: "text"
        width: parent.width
        padding: Theme.radius
        horizontalAlignment: Text.AlignLeft
    }
}
