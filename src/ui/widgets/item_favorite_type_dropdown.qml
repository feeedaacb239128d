import QtQuick
import Velmora

Item {
    width: 104
    height: 104
    z: dropdown.z

    DropdownBox {
        id: dropdown
        objectName: "dropdown"
        anchors.fill: parent
        opensUp: true
        item: IconButton { size: 104 }

        Face { anchors.fill: parent; tone: "cream" }
        Icon { anchors { centerIn: parent; verticalCenterOffset: -3 } address: "Icon/star_empty"; size: 62 }
    }
}
