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
    // A ribbon and a mark on the corners, each made for the first face that wears one: most never do. The slots hold
    // nothing but the part, which lays itself out when it is made, so that the many faces without one bind nothing.
    Item {
        objectName: "ribbonImage"
        visible: false

        property Component part: Picture { x: -width * 0.2; y: x; width: thumbnail.width * 0.4; height: width }
    }
    Item {
        objectName: "relationMarkImage"
        visible: false

        property Component part: Picture {
            x: thumbnail.width - width + width * 0.2
            y: thumbnail.height - height + height * 0.2
            width: thumbnail.width * 0.4
            height: width
        }
    }
    // Covers that say nothing and let taps through to the face: a veil and a mark, no more, as every row has them. They
    // are made when a face is first covered, as most never are.
    component Veil: Panel {
        property alias mark: markIcon.address
        property alias markSize: markIcon.size

        anchors.fill: parent
        color: Theme.veil

        Icon { id: markIcon; anchors.centerIn: parent }
    }
    Item {
        objectName: "penaltyImage"
        anchors.fill: parent
        z: 2
        visible: false

        property Component part: Veil { mark: "Icon/block"; radius: frame.radius; markSize: thumbnail.width * 0.5 }
    }
    Item {
        objectName: "lockImage"
        anchors.fill: parent
        z: 2
        visible: false

        property Component part: Veil { mark: "Icon/lock"; radius: frame.radius; markSize: thumbnail.width * 0.5 }
    }
    // The owner's name under the face, made for the first name given: most faces go without one.
    Item {
        objectName: "name"

        property Component part: Label { objectName: "itemName"; width: parent.width; size: Theme.tinyText + 2; centered: true }

        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: thumbnail.width * 1.3
        visible: false
    }
}
