import QtQuick
import Velmora

Balloon {
    anchors { bottom: parent?.top; bottomMargin: 20; horizontalCenter: parent?.horizontalCenter }
    width: Math.min(implicitWidth, 640)
    z: 3
}
