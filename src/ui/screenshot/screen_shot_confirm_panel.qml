import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SCREENSHOT_TITLE]"
    closable: false
    frameHeight: 1600
    buttons: [
        Button { objectName: "retryButton"; key: "[SCREENSHOT_RETAKE]"; tone: "cream"; implicitWidth: 270 },
        Button { objectName: "saveButton"; key: "[SAVE]"; icon: "Icon/save_white"; implicitWidth: 270 },
        Button {
            objectName: "shareButton"
            key: "[SHARE]"
            icon: "Icon/share_white"
            tone: "water"
            implicitWidth: 270
        }
    ]

    Well {
        Layout.fillHeight: true

        Picture { objectName: "image"; anchors { fill: parent; margins: Theme.gap } }
    }
}
