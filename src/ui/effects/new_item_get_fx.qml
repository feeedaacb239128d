import QtQuick
import Velmora

Item {
    id: fx

    property alias address: picture.address
    // As RarityType.
    property int rarity: 0
    readonly property color rarityColor: Theme.rarityColors[rarity]

    width: 900
    height: 900
    visible: false

    Icon {
        anchors.centerIn: parent
        address: "Ornament/rays"
        size: 800

        RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: fx.visible }
    }
    Panel {
        id: medal
        anchors.centerIn: parent
        width: 480
        height: 480
        radius: 240
        color: Theme.white
        bottomColor: Qt.tint(Theme.white, Qt.alpha(fx.rarityColor, 0.45))
        borderColor: fx.rarityColor
        borderWidth: 18

        Icon { id: picture; anchors.centerIn: parent; size: 340 }
        Chip {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -10 }
            width: 160
            visible: fx.rarity > 0
            text: ["", "N", "R", "SR", "UR"][fx.rarity]
            size: Theme.titleText
            color: Qt.darker(fx.rarityColor, 1.2)
        }
        NumberAnimation on scale { from: 0; to: 1; duration: 450; easing.type: Easing.OutBack; running: fx.visible }
    }
    // A faded copy swells out of the picture.
    Icon {
        anchors.centerIn: parent
        address: picture.address
        size: picture.size

        NumberAnimation on scale { from: 1; to: 2.4; duration: 800; easing.type: Easing.OutQuad; running: fx.visible }
        NumberAnimation on opacity { from: 0.5; to: 0; duration: 800; running: fx.visible }
    }
    Repeater {
        model: 2 * fx.rarity + 2

        Icon {
            required property int index

            x: (fx.width - size) / 2 + 340 * Math.cos(index * 2.4)
            y: (fx.height - size) / 2 + 340 * Math.sin(index * 2.4)
            address: "Icon/sparkle"
            size: 56 + index % 3 * 20

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: fx.visible

                NumberAnimation { from: 1; to: 0.2; duration: 500 + index * 70 }
                NumberAnimation { to: 1; duration: 500 }
            }
        }
    }
}
