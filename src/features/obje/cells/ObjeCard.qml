import QtQuick
import Velmora

// The look of an ObjeIconItem: the obje's card in the frame of its build, with its rank plate, category, grade stars,
// level and power, and the marks of where it stands, who owns it and whether it is locked or chosen. The parts that most
// cards never show (where it stands, its owner, an empty place's word and the remove panel) are made for the first card
// that shows them.
Item {
    id: card

    property real size: 230
    // Below the picture: the stars and one line of figures.
    readonly property real pictureSize: size
    property alias group: toggle.group

    implicitWidth: size
    implicitHeight: size + size * 0.34

    Item {
        objectName: "objeIconPanel"
        anchors.fill: parent

        Item {
            // Faded as a whole, the marks with it.
            objectName: "cardCanvas"
            anchors.fill: parent

            Panel {
                id: tile
                width: card.pictureSize
                height: card.pictureSize
                radius: width * 0.14
                color: lock.visible && lock.isAlone ? Theme.parchment : Theme.white
                bottomColor: Theme.parchment
                borderColor: Theme.outline
                borderWidth: Theme.line

                Picture { id: picture; objectName: "iconImage"; anchors { fill: parent; margins: tile.width * 0.06 } }
                Picture { objectName: "buildFrameImage"; anchors.fill: parent }
                Picture {
                    objectName: "categoryImage"
                    anchors { right: parent.right; top: parent.top; margins: tile.width * 0.05 }
                    width: tile.width * 0.22
                    height: width
                }
                Picture {
                    objectName: "rankTextImage"
                    anchors { left: parent.left; top: parent.top; margins: tile.width * 0.04 }
                    width: tile.width * 0.42
                    height: width / 2
                }
                // In the corner of an obje; a locked place with no obje in it shows the lock in its middle instead.
                Picture {
                    id: lock
                    objectName: "lockImage"
                    readonly property bool isAlone: !picture.visible
                    x: isAlone ? (tile.width - width) / 2 : tile.width * 0.04
                    y: isAlone ? (tile.height - height) / 2 : tile.height - height - tile.width * 0.04
                    width: tile.width * (isAlone ? 0.5 : 0.24)
                    height: width
                    address: "Icon/lock"
                    visible: false
                }
                Item {
                    objectName: "placedAreaPanel"

                    property Component part: Item {
                        // Pulses as a whole.
                        objectName: "placedAreaCanvas"
                        anchors.fill: parent

                        Panel { anchors.fill: parent; radius: width / 2; color: Theme.cream; borderColor: Theme.outline; borderWidth: Theme.thinLine }
                        Picture { objectName: "placedAreaImage"; anchors { fill: parent; margins: parent.width * 0.14 } }
                    }

                    anchors { right: parent.right; bottom: parent.bottom; margins: tile.width * 0.04 }
                    width: tile.width * 0.26
                    height: width
                    visible: false
                }
                Item {
                    objectName: "ownerThumbnail"

                    property Component part: Thumbnail { anchors.fill: parent; size: tile.width * 0.3 }

                    anchors { left: parent.left; bottom: parent.bottom; margins: tile.width * 0.04 }
                    width: tile.width * 0.3
                    height: width
                    visible: false
                }
                Panel { objectName: "grayOutImage"; anchors.fill: parent; radius: tile.radius; color: Theme.veil; visible: false }
                Picture {
                    objectName: "checkImage"
                    anchors.centerIn: parent
                    width: tile.width * 0.42
                    height: width
                    address: "Icon/done"
                    visible: false
                }
                Chip {
                    objectName: "iconNumText"
                    anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
                    opacity: text === "" ? 0 : 1
                    color: Theme.night
                }
                Item {
                    objectName: "unsetText"

                    property Component part: Label {
                        anchors.centerIn: parent
                        width: parent.width
                        key: "[OBJE_UNSET]"
                        size: Theme.tinyText
                        centered: true
                        color: Theme.white
                    }

                    anchors.centerIn: parent
                    width: parent.width * 0.9
                    height: Theme.tinyText * 2
                    visible: false
                }
            }
            Row {
                objectName: "gradePanel"
                anchors { horizontalCenter: tile.horizontalCenter; top: tile.bottom; topMargin: 2 }
                spacing: 0

                Repeater {
                    model: 5
                    Picture { objectName: "gradeStar"; width: card.size * 0.15; height: width; address: "Icon/star_empty"; visible: false }
                }
            }
            Row {
                anchors { horizontalCenter: tile.horizontalCenter; bottom: parent.bottom }
                spacing: Theme.smallGap

                Label { objectName: "levelText"; size: Theme.tinyText; visible: false }
                Label { objectName: "objePowerText"; size: Theme.tinyText; bold: true; color: Theme.pine; visible: false }
                Label { objectName: "placedText"; size: Theme.tinyText; color: Theme.coral; key: "[OBJE_PLACED]"; visible: false }
            }
        }
    }
    Item {
        objectName: "removeIconPanel"

        property Component part: Panel {
            width: card.pictureSize
            height: card.pictureSize
            radius: width * 0.14
            color: Theme.parchment
            borderColor: Theme.outline
            borderWidth: Theme.line

            Picture { anchors.centerIn: parent; width: parent.width * 0.4; height: width; address: "Icon/trash" }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.08 }
                width: parent.width * 0.9
                key: "[OBJE_REMOVE]"
                size: Theme.tinyText
                centered: true
            }
        }

        anchors.fill: parent
        visible: false
    }
    ToggleArea { id: toggle; objectName: "iconToggle" }
    Panel {
        width: card.pictureSize + 10
        height: card.pictureSize + 10
        x: -5
        y: -5
        visible: toggle.isOn
        radius: card.pictureSize * 0.14 + 5
        color: "transparent"
        borderColor: Theme.leaf
        borderWidth: 10
    }
    TapArea { objectName: "iconButton"; anchors.fill: parent; visible: false }
    TapArea { objectName: "clickableGrayOutPanel"; anchors.fill: parent; visible: false }
    Badge { visible: false }
}
