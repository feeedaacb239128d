import QtQuick
import Velmora

SheetCell {
    Label {
        objectName: "itemName"
        anchors.fill: parent
        size: Theme.smallText
        centered: true
    }
}
