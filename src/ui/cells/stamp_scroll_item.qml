import QtQuick
import Velmora

Item {
    width: 200
    height: 200

    TapArea {
        objectName: "button"
        anchors.fill: parent

        ItemIcon { objectName: "iconItem"; anchors.fill: parent; framed: false }
    }
    GrayOut { objectName: "grayOutPanel"; visible: false }
}
