import QtQuick
import Velmora

Item {
    width: 1080
    height: 1920
    // Over the windows that open after it.
    z: 1

    Picture {
        objectName: "basketImage"
        x: (parent.width - width) / 2
        y: 1440
        width: 220
        height: 220
        address: "Icon/harvest"
        visible: false
    }
}
