import QtQuick
import QtQuick.Layouts
import Velmora

// The feed out in the garden and what is on sale, and the presents the visiting animals left.
FullScreen {
    id: window

    tag: "FeedUIScript"

    TapArea { objectName: "screenButton"; x: 0; y: Theme.barHeight; width: parent.width; height: 600 }

    Panel {
        x: 0
        y: 720
        width: window.width
        height: 1200
        radius: Theme.largeRadius
        color: Theme.cream
        borderColor: Theme.outline
        borderWidth: Theme.line

        IconButton { objectName: "backButton"; x: 24; y: 20; icon: "Icon/back"; size: 84 }
        IconButton { objectName: "closeButton"; anchors.right: parent.right; anchors.rightMargin: 24; y: 20; icon: "Icon/close"; size: 84 }
        Label { objectName: "feedNameText"; x: 130; y: 30; width: parent.width - 260; size: Theme.largeText; centered: true }
        Panel {
            x: 130
            y: 96
            width: parent.width - 260
            height: 40
            radius: 20
            color: Theme.sand

            Panel { objectName: "progressBar"; x: 0; y: 0; width: parent.width; height: parent.height; radius: 20; color: Theme.leaf }
        }
        TabBar {
            x: 24
            y: 160
            width: parent.width - 48

            Tab { objectName: "feedTab"; key: "[FEED_TAB]"; value: 0 }
            Tab { objectName: "feedTab"; key: "[ANIMAL_PRESENT_TAB]"; value: 1; Badge { visible: false } }
        }
        Item {
            objectName: "feedPanel"
            x: 16
            y: 260
            width: parent.width - 32
            height: 740
            visible: false

            RecyclingList { objectName: "feedList"; anchors.fill: parent; linePadding: 16 }
        }
        Item {
            objectName: "animalPanel"
            x: 16
            y: 260
            width: parent.width - 32
            height: 740
            visible: false

            RecyclingList { objectName: "animalList"; width: parent.width; height: 600; linePadding: 12; emptyKey: "[NO_PRESENT_FROM_ANIMAL]" }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                spacing: Theme.gap

                Label { objectName: "rewardNumText"; anchors.verticalCenter: parent.verticalCenter }
                Button {
                    objectName: "receiveAllButton"
                    key: "[RECEIVE_ALL]"
                    width: 420

                    GrayOut { objectName: "receiveAllButtonGrayOutPanel"; radius: height / 2; visible: false }
                }
            }
        }
    }
}
