import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[MATCHING]"
    tone: "coral"
    frameHeight: 1680
    tag: "MatchingDialog"

    TabBar {
        tone: "coral"
        Layout.fillWidth: true
        keys: ["[MATCHING_TAB_RECOMMENDED]", "[MATCHING_TAB_CONDITION_MATCH]", "[MATCHING_TAB_ID_SEARCH]", "[MATCHING_TAB_NEARBY]"]
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            objectName: "panel"
            anchors.fill: parent

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true
                z: 3

                Tool { objectName: "filterButton"; icon: "Icon/filter"; panel: "filterButtonGrayoutPanel" }
                Tool { objectName: "boostButton"; icon: "Icon/sparkle"; tone: "gold"; panel: "boostButtonGrayoutPanel" }
                Item { Layout.fillWidth: true }
                IconButton { objectName: "helpButton"; icon: "Icon/help"; size: 84 }
            }
            MatchingDeck {}
        }
        Item {
            objectName: "panel"
            anchors.fill: parent
            visible: false

            RecyclingList {
                objectName: "conditionMatchList"
                anchors.fill: parent
                cell: ListRow {
                    implicitHeight: 190

                    ColumnLayout {
                        spacing: 4

                        Label { objectName: "itemName"; Layout.fillWidth: true }
                        BoxedText { objectName: "itemDescription"; color: Theme.softInk; Layout.fillWidth: true; Layout.fillHeight: true }
                    }
                    Button { objectName: "button"; small: true; tone: "coral"; key: "[MATCHING_SEARCH]"; visible: false }
                }
            }
        }
        Item {
            objectName: "panel"
            anchors.fill: parent
            visible: false

            IdSearchForm { objectName: "idSearchScrollItem"; anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 } }
        }
        Item {
            objectName: "panel"
            anchors.fill: parent
            visible: false

            GpsPanelBody { objectName: "gpsPanel"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } }
        }
    }

    component Tool: IconButton {
        property alias panel: grayOut.objectName

        size: 84
        tone: "cream"

        GrayOut { id: grayOut; radius: width / 2; visible: false }
    }
}
