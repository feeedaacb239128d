import QtQuick
import QtQuick.Layouts
import Velmora

// The obje to stand on a site: the garden shows each choice on the site at once; OK keeps it.
FullScreen {
    id: window

    tag: "ObjeSelectUIScript"

    TapArea { objectName: "screenButton"; x: 0; y: Theme.barHeight; width: parent.width; height: 560 }

    Panel {
        objectName: "windowPanel"
        x: 0
        y: 680
        width: window.width
        height: 1072
        radius: Theme.largeRadius
        color: Theme.cream
        borderColor: Theme.outline
        borderWidth: Theme.line

        // The choice.
        Item {
            x: 24
            y: 20
            width: parent.width - 48
            height: 190

            IconButton { objectName: "cancelButton"; x: 0; y: 0; icon: "Icon/back"; size: 84 }
            Row {
                x: 100
                y: 6
                spacing: Theme.smallGap

                Picture { objectName: "categoryImage"; width: 64; height: 64; address: "Icon/obje_category_1" }
                Picture { objectName: "rankImage"; width: 120; height: 60; anchors.verticalCenter: parent.verticalCenter }
                Picture { objectName: "buildImage"; width: 64; height: 64 }
                Label { objectName: "nameText"; width: 330; anchors.verticalCenter: parent.verticalCenter }
            }
            IconButton {
                objectName: "infoButton"
                anchors.right: parent.right
                y: 0
                icon: "Icon/info"
                size: 84

                GrayOut { objectName: "infoButtonGrayOut"; radius: height / 2; visible: false }
            }
            RowLayout {
                y: 96
                width: parent.width
                spacing: 8

                Row { Repeater { model: 5; Picture { objectName: "statusGradeStar"; width: 40; height: 40; address: "Icon/star_empty" } } }
                Label { key: "[OBJE_STATUS_LEVEL]"; size: Theme.tinyText; color: Theme.softInk; visible: levelText.text !== "" }
                Label { id: levelText; objectName: "levelText"; size: Theme.smallText }
                Label { objectName: "totalText"; size: Theme.smallText; color: Theme.pine }
                Label { key: "[OBJE_STATUS_BIG]"; size: Theme.tinyText; color: Theme.softInk }
                Label { objectName: "bigText"; size: Theme.smallText }
                Label { key: "[OBJE_STATUS_FRESH]"; size: Theme.tinyText; color: Theme.softInk }
                Label { objectName: "freshText"; size: Theme.smallText }
                Label { key: "[OBJE_STATUS_HARVEST]"; size: Theme.tinyText; color: Theme.softInk }
                Label { objectName: "harvestText"; size: Theme.smallText }
                Label { key: "[OBJE_STATUS_LUCK]"; size: Theme.tinyText; color: Theme.softInk }
                Label { objectName: "luckText"; size: Theme.smallText; Layout.fillWidth: true }
            }
        }
        Row {
            x: 24
            y: 222
            spacing: Theme.smallGap

            TapArea {
                id: filter
                objectName: "objeFilterButton"

                property string icon: "Icon/filter_inactive"
                property string tone: "cream"

                width: 250
                height: 84

                Face { anchors.fill: parent; tone: filter.tone }
                Icon { x: 14; anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 } size: 52; address: filter.icon }
                Label { objectName: "objeFilterButtonText"; anchors { fill: parent; leftMargin: 74; rightMargin: 10; bottomMargin: 8 } size: Theme.smallText }
            }
            Button { objectName: "objeSortButton"; small: true; tone: "cream"; width: 330; height: 84 }
            ToggleButton { objectName: "isAscendingOrderToggle"; keyWhenOn: "[ASCENDING_ORDER]"; keyWhenOff: "[DESCENDING_ORDER]"; width: 190 }
            Button { objectName: "scrollItemSwitchButton"; small: true; tone: "water"; width: 220; height: 84 }
        }
        Item {
            x: 16
            y: 320
            width: parent.width - 32
            height: 610

            RecyclingList { objectName: "objeList"; anchors.fill: parent; inlineItemCount: 3; firstItemMargin: 24; lastItemMargin: 12; linePadding: 12; inlineItemPadding: 12 }
            RecyclingList {
                objectName: "objeIconList"
                anchors.fill: parent
                visible: false
                inlineItemCount: 6
                firstItemMargin: 15
                lastItemMargin: 15
                linePadding: 8
                inlineItemPadding: 4
                cell: Component { ObjeCard { size: 150 } }
            }
        }
        Button { objectName: "okButton"; key: "[OK]"; x: (parent.width - width) / 2; y: 950; width: 420 }
    }
    Repeater {
        model: [1, 2, 3, 4, 5]

        TapArea { required property int modelData; objectName: "footerDummyButton"; value: modelData; x: (modelData - 1) * 216; y: 1752; width: 216; height: 168 }
    }
}
