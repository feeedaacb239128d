import QtQuick
import Velmora

// The garden stays in reach behind these buttons, so that the shot can be framed.
FullScreen {
    tag: "screenShotPanelUIScript"

    Item {
        objectName: "dialogFrame"
        anchors.fill: parent

        IconButton { objectName: "closeButton"; x: 40; y: 40; size: 112; icon: "Icon/close" }
        Item {
            objectName: "actionIconPanel"
            y: 1920 - 213 - height / 2
            width: parent.width
            height: 190

            IconButton { objectName: "screenShotButton"; anchors.centerIn: parent; size: 190; icon: "Icon/camera" }
            Button {
                objectName: "modeChangeButton"
                anchors.verticalCenter: parent.verticalCenter
                x: 690
                width: 340
                small: true
                icon: "Icon/swap"
                tone: "cream"
            }
        }
    }
}
