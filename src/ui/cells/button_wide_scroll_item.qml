import QtQuick
import Velmora

ItemRow {
    buttonWidth: 260
    overlay: Icon {
        objectName: "completeStampImage"
        anchors { right: parent.right; rightMargin: 80; verticalCenter: parent.verticalCenter }
        address: "Icon/done"
        size: 140
        rotation: -12
        visible: false
    }
}
