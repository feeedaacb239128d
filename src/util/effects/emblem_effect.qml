import QtQuick
import Velmora

Picture {
    anchors.centerIn: parent

    Icon { objectName: "glint"; address: "Icon/sparkle"; width: parent.width / 3; height: width; x: parent.width * 0.6 }
}
