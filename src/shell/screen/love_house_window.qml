import QtQuick
import QtQuick.Layouts
import Velmora

// The couple's house: building material raises it, and each level opens a group of objes that adds to the garden.
FullScreen {
    id: window

    tag: "LoveHouseUIScript"

    TapArea { objectName: "screenButton"; x: 0; y: Theme.barHeight; width: parent.width; height: 460 }

    Panel {
        objectName: "windowPanel"
        x: 0
        y: 580
        width: window.width
        height: 1172
        radius: Theme.largeRadius
        color: Theme.cream
        borderColor: Theme.outline
        borderWidth: Theme.line

        IconButton { objectName: "backButton"; x: 24; y: 20; icon: "Icon/back"; size: 84 }
        IconButton { objectName: "closeButton"; anchors.right: parent.right; anchors.rightMargin: 24; y: 20; icon: "Icon/close"; size: 84 }
        Label { objectName: "levelText"; x: 130; y: 30; width: parent.width - 260; size: Theme.largeText; centered: true }
        Panel {
            x: 130
            y: 96
            width: parent.width - 260
            height: 40
            radius: 20
            color: Theme.sand

            Panel { objectName: "progressBar"; width: parent.width; height: parent.height; radius: 20; color: Theme.coral }
        }
        Label { objectName: "expText"; x: 130; y: 146; width: parent.width - 260; size: Theme.smallText; color: Theme.softInk; centered: true }
        Row {
            objectName: "costButtonPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            spacing: Theme.gap

            Amount { objectName: "costText"; address: "IconImage/Property/25"; anchors.verticalCenter: parent.verticalCenter }
            Button {
                objectName: "putBuildingMaterialButton"
                key: "[PUT_BUILDING_MATERIAL]"
                tone: "coral"
                width: 420

                GrayOut { objectName: "putBuildingMaterialButtonGrayOut"; radius: height / 2; visible: false }
            }
        }
        RecyclingList { objectName: "objeGroupList"; x: 16; y: 310; width: parent.width - 32; height: 840; linePadding: 14 }
    }
}
