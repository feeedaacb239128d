import QtQuick
import Velmora

DialogFrame {
    titleKey: "[CONFIRM]"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; tone: "cream" },
        Item {
            objectName: "okButtonBase"
            implicitWidth: ok.implicitWidth
            implicitHeight: ok.implicitHeight

            Button { id: ok; objectName: "okButton"; anchors.fill: parent; tone: "berry" }
        }
    ]

    Item {
        objectName: "shareUserThumbnailIconBase"
        implicitWidth: 240
        implicitHeight: 240

        Thumbnail { objectName: "shareUserThumbnailIcon"; size: 240; anchors.centerIn: parent }
    }
    Item {
        objectName: "shadowbanIconBase"
        implicitWidth: 200
        implicitHeight: 200

        Icon { address: "Icon/alert"; size: 200; anchors.centerIn: parent }
    }
    Paragraph { objectName: "contentText" }
}
