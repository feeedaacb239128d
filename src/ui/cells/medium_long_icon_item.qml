import QtQuick
import Velmora

ItemIcon {
    size: 190

    Icon { objectName: "plusImage"; anchors.centerIn: parent; address: "Icon/plus"; size: 80; visible: false }
    GrayOut { objectName: "grayOutPanel"; radius: parent.radius; clickable: true; visible: false }
    Icon { objectName: "completeStamp"; anchors.centerIn: parent; z: 3; address: "Icon/done"; size: 120; visible: false }
}
