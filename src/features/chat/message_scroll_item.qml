import QtQuick
import QtQuick.Layouts
import Velmora

// One Heartplot slot: the partner with the latest message, the garden's points and closeness, and the unread count.
Card {
    id: row

    implicitWidth: 1016
    implicitHeight: 200

    TapArea { objectName: "button"; anchors.fill: parent }
    Thumbnail { objectName: "thumbnail"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 140 }
    Label { objectName: "nameText"; x: 190; y: 22; width: 420 }
    Label { objectName: "dateText"; anchors { right: parent.right; top: parent.top; margins: 22 } size: Theme.tinyText; bold: false; color: Theme.softInk }
    Item {
        x: 190
        y: 78
        width: parent.width - 190 - 130
        height: 60

        Label { objectName: "messageText"; anchors.fill: parent; size: Theme.smallText; bold: false }
        Panel {
            objectName: "mosaicImage"
            anchors.fill: parent
            visible: false
            radius: Theme.smallRadius
            color: Theme.sand

            Picture { anchors { fill: parent; margins: 4 } address: "Ornament/petal_ring"; fillMode: Picture.Crop; opacity: 0.5 }
        }
    }
    RowLayout {
        x: 190
        y: 146
        spacing: Theme.gap

        Panel {
            objectName: "hgpPanel"
            implicitWidth: 190
            implicitHeight: 40
            radius: 20
            color: Theme.butter
            borderColor: Theme.gold
            borderWidth: 2

            Label { objectName: "hgpText"; anchors.centerIn: parent; size: Theme.tinyText; color: Theme.ink }
        }
        Row {
            objectName: "closenessPanel"
            spacing: Theme.smallGap

            Label { objectName: "closenessText"; size: Theme.tinyText; color: Theme.pine }
            Panel {
                anchors.verticalCenter: parent.verticalCenter
                width: 73 * 3
                height: 20
                radius: 10
                color: Theme.parchment
                borderColor: Theme.outline
                borderWidth: 2

                // The script measures the band's progress out of 73; the bar shows it three times as long, at the
                // track's own height.
                Item { id: closenessBar; objectName: "closenessBar"; width: 36; visible: false }
                Panel {
                    width: Math.min(parent.width, 3 * closenessBar.width)
                    height: parent.height
                    radius: parent.radius
                    visible: closenessBar.width > 0
                    color: Theme.coral
                }
            }
        }
    }
    TapArea {
        objectName: "badgeButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gap }
        width: 80
        height: 80

        Panel {
            objectName: "badge"
            anchors.centerIn: parent
            width: Math.max(height, badgeText.implicitWidth + 24)
            height: 56
            radius: height / 2
            visible: false
            color: Theme.berry
            borderColor: Theme.white
            borderWidth: Theme.line

            Label { id: badgeText; objectName: "badgeText"; anchors.centerIn: parent; size: Theme.tinyText + 2; color: Theme.white }
        }
    }
    Icon { objectName: "lockImagePanel"; x: Theme.gap + 40; anchors.verticalCenter: parent.verticalCenter; address: "Icon/lock"; size: 60; visible: false }
    Icon { objectName: "penaltyImagePanel"; x: Theme.gap + 40; anchors.verticalCenter: parent.verticalCenter; address: "Icon/alert"; size: 60; visible: false }
    Chip { objectName: "superMatchingBadge"; anchors { left: parent.left; top: parent.top; margins: 8 } text: "S"; tone: "gold"; visible: false }
}
