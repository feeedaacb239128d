import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a ThumbnailIconButton: a face on its background, framed in the colour of the garden shared with its owner.
Item {
    id: thumbnail

    property real size: 160
    // As GardenColorType.
    property int gardenColor: 0

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    TapArea { objectName: "thumbnailButton"; anchors.fill: parent; visible: false }
    Rectangle {
        // The frame's rounded corners cover the square ones of the pictures.
        anchors { fill: parent; margins: frame.borderWidth * 0.9 }
        color: Theme.sky

        Picture { objectName: "backGroundImage"; anchors.fill: parent; fillMode: Picture.Crop }
        Picture { objectName: "avatarImage"; anchors.fill: parent }
    }
    Panel {
        id: frame
        anchors.fill: parent
        radius: width * 0.17
        color: "transparent"
        borderColor: Theme.gardenColors[thumbnail.gardenColor] ?? Theme.sand
        borderWidth: width * 0.06
    }
    // A ribbon and a mark on the corners, each made for the first face that wears one: most never do.
    component Mark: Item {
        property Component part: Component { Picture { anchors.fill: parent } }

        visible: false
    }
    Mark {
        objectName: "ribbonImage"
        anchors { left: parent.left; top: parent.top; margins: -width * 0.2 }
        width: thumbnail.width * 0.4
        height: width
    }
    Mark {
        objectName: "relationMarkImage"
        anchors { right: parent.right; bottom: parent.bottom; margins: -width * 0.2 }
        width: thumbnail.width * 0.4
        height: width
    }
    // Covers that say nothing and let taps through to the face: a veil and a mark, no more, as every row has them. They
    // are made when a face is first covered, as most never are.
    component Cover: Item {
        id: cover

        property string mark
        property real radius
        property real markSize

        property Component part: Component {
            Panel {
                anchors.fill: parent
                radius: cover.radius
                color: Theme.veil

                Icon { anchors.centerIn: parent; address: cover.mark; size: cover.markSize }
            }
        }

        anchors.fill: parent
        z: 2
        visible: false
    }
    Cover { objectName: "penaltyImage"; mark: "Icon/block"; radius: frame.radius; markSize: thumbnail.width * 0.5 }
    Cover { objectName: "lockImage"; mark: "Icon/lock"; radius: frame.radius; markSize: thumbnail.width * 0.5 }
    // The owner's name under the face, made for the first name given: most faces go without one.
    Item {
        objectName: "name"

        property Component part: Label { objectName: "itemName"; width: parent.width; size: Theme.tinyText + 2; centered: true }

        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: thumbnail.width * 1.3
        visible: false
    }
}
