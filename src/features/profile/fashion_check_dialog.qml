import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FASHION_CHECK]"
    tone: "coral"
    buttons: [
        Button { objectName: "saveButton"; key: "[SAVE]"; icon: "Icon/save"; tone: "water" },
        Button { objectName: "shareButton"; key: "[SHARE]"; icon: "Icon/share" }
    ]

    // What the saved picture shows.
    Item {
        objectName: "screenShotTarget"
        implicitWidth: 880
        implicitHeight: 620
        Layout.alignment: Qt.AlignHCenter

        Panel { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.white; borderColor: Theme.sand; borderWidth: Theme.thinLine }
        Row {
            anchors { fill: parent; margins: 10 }
            spacing: 10

            Repeater {
                model: ["left", "right"]

                Item {
                    required property string modelData

                    width: (parent.width - 10) / 2
                    height: parent.height

                    Picture { objectName: modelData + "AvatarCardImage"; anchors.fill: parent; fillMode: Picture.Crop }
                    Picture {
                        objectName: modelData + "AvatarImage"
                        anchors.fill: parent
                        // The left one faces the right one.
                        transform: Scale { origin.x: width / 2; xScale: modelData === "left" ? -1 : 1 }
                    }
                }
            }
        }
        Picture { objectName: "oldCopyrightPanel"; anchors { left: parent.left; bottom: parent.bottom; margins: 16 } address: "Title/copyright_old"; visible: false }
        Picture { objectName: "copyrightPanel"; anchors { left: parent.left; bottom: parent.bottom; margins: 16 } address: "Title/copyright"; visible: false }
    }
}
