import QtQuick
import Velmora

Picture {
    id: emblem

    anchors.centerIn: parent
    width: 320
    height: 320

    Repeater {
        model: 5

        Icon {
            required property int index

            x: emblem.width * (0.5 + 0.42 * Math.cos(index * 2.4)) - size / 2
            y: emblem.height * (0.5 + 0.42 * Math.sin(index * 2.4)) - size / 2
            address: "Icon/sparkle"
            size: emblem.width * 0.16

            SequentialAnimation on opacity {
                loops: Animation.Infinite

                NumberAnimation { from: 1; to: 0; duration: 600 + index * 130 }
                NumberAnimation { to: 1; duration: 600 }
            }
        }
    }
}
