import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PICTUREBOOK]"
    frameHeight: 1640
    slideRestShift: 46
    closesOnTapOutside: true

    TabBar {
        Tab { key: "[PICTUREBOOK_TAB_CROP]"; value: 0; isOn: true; Badge { visible: false } }
        Tab { key: "[PICTUREBOOK_TAB_MATERIAL]"; value: 1; tone: "gold"; Badge { visible: false } }
        Tab { key: "[PICTUREBOOK_TAB_ANIMAL]"; value: 2; tone: "coral"; Badge { visible: false } }
        Tab { key: "[PICTUREBOOK_TAB_AVATAR]"; value: 4; tone: "water"; Badge { visible: false } }
    }
    RecyclingList {
        objectName: "sheetList"
        horizontal: true
        enableAnimation: false
        Layout.preferredHeight: 150
        Layout.fillHeight: false
    }
    RecyclingList {
        objectName: "brandSheetList"
        horizontal: true
        enableAnimation: false
        visible: false
        Layout.preferredHeight: 150
        Layout.fillHeight: false
    }
    RecyclingList {
        objectName: "subSheetList"
        horizontal: true
        enableAnimation: false
        visible: false
        Layout.preferredHeight: 215
        Layout.fillHeight: false
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList {
            objectName: "grid"
            anchors.fill: parent
            inlineItemCount: 3
        }
        RecyclingList {
            objectName: "avatarGrid"
            anchors.fill: parent
            inlineItemCount: 4
            visible: false
        }
        Note {
            objectName: "noPicturebookText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            key: "[NO_PICTUREBOOK]"
            visible: false
        }
    }
    Section {
        RowLayout {
            spacing: Theme.gap

            Item {
                objectName: "bonusLevelPanel"
                implicitWidth: 96
                implicitHeight: 120
                Layout.fillWidth: false

                Picture { objectName: "bonusLevelImage"; anchors.fill: parent }
            }
            ColumnLayout {
                spacing: 2
                Label { objectName: "bonusPanelHeadingText"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "bonusScoreText"; size: Theme.largeText }
            }
            ItemIcon { objectName: "rewardItem"; size: 110 }
            Item {
                objectName: "receiveButtonBase"
                implicitWidth: 240
                implicitHeight: 84
                Layout.fillWidth: false

                Button { objectName: "receiveButton"; key: "[RECEIVE]"; small: true; anchors.fill: parent; Badge { visible: false } }
                GrayOut { objectName: "receiveButtonGrayoutPanel"; radius: height / 2; visible: false }
            }
            Item {
                objectName: "allReceiveButtonBase"
                implicitWidth: 300
                implicitHeight: 84
                visible: false
                Layout.fillWidth: false

                Button { objectName: "allReceiveButton"; key: "[PICTUREBOOK_RECEIVE_ALL]"; small: true; anchors.fill: parent }
                GrayOut { objectName: "allReceiveButtonGrayoutPanel"; radius: height / 2; visible: false }
            }
        }
    }
}
