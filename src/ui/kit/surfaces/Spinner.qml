import QtQuick
import QtQuick.Layouts
import Velmora

// A sprout that sways in a turning ring, for as long as something loads.
Item {
    id: spinner

    property real size: 220

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Panel { anchors.fill: parent; radius: width / 2; color: Theme.leaf }
    Panel { anchors { fill: parent; margins: spinner.width * 0.17 } radius: width / 2; color: Theme.cream }
    Icon {
        anchors.centerIn: parent
        address: "Ornament/petal_ring"
        size: spinner.width * 0.96

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1400
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
    Icon {
        anchors.centerIn: parent
        address: "Icon/sprout"
        size: spinner.width * 0.46
        transformOrigin: Item.Bottom

        SequentialAnimation on rotation {
            loops: Animation.Infinite
            running: spinner.visible

            NumberAnimation { from: -7; to: 7; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { from: 7; to: -7; duration: 600; easing.type: Easing.InOutSine }
        }
    }
}
