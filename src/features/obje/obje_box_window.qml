import QtQuick
import QtQuick.Layouts
import Velmora

// Every obje of the game: those owned, the originals still to find, and those standing in the gardens. The garden's
// footer stays in view; its other tabs leave the box.
WindowFrame {
    id: window

    titleKey: "[OBJE_BOX]"
    bottomInset: 168
    showsFooter: true
    tag: "ObjeBoxUIScript"

    TabBar {
        Layout.fillWidth: true

        Tab { objectName: "objeTab"; key: "[OBJE_TAB_ALL]"; value: 0; isOn: true; Badge { visible: false } }
        Tab { objectName: "objeTab"; key: "[OBJE_TAB_ORIGINAL]"; value: 1; Badge { visible: false } }
        Tab { objectName: "objeTab"; key: "[OBJE_TAB_MY_GARDEN]"; value: 2; Badge { visible: false } }
        Tab { objectName: "objeTab"; key: "[OBJE_TAB_HEARTPLOT]"; value: 3; tone: "coral"; Badge { visible: false } }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 84

        Row {
            objectName: "sortPanel"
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
        }
        Button { objectName: "scrollItemSwitchButton"; anchors.right: parent.right; small: true; tone: "water"; width: 210; height: 84 }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList {
            objectName: "objeList"
            anchors.fill: parent
            inlineItemCount: 3
            firstItemMargin: 24
            lastItemMargin: 24
            linePadding: 24
            inlineItemPadding: 24
        }
        // The icon view: smaller cards, six to a line.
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

    overlay: [
        TapArea { objectName: "screenButton"; x: 0; y: 0; width: window.width; height: Theme.barHeight },
        Repeater {
            model: [1, 3, 4, 5]

            TapArea { required property int modelData; objectName: "footerDummyButton"; value: modelData; x: (modelData - 1) * 216; y: 1752; width: 216; height: 168 }
        },
        TapArea { objectName: "footerDummyObjeButton"; x: 216; y: 1752; width: 216; height: 168 }
    ]
}
