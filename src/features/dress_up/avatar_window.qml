import QtQuick
import QtQuick.Layouts
import Velmora

// The dress-up window: the garden avatar stays in view above, the wardrobe lies below, and the footer's tabs leave it.
FullScreen {
    id: window

    // What slides as the footer's tabs change.
    Item {
        objectName: "windowFrame"
        anchors.fill: parent

        // The open area above the panels.
        TapArea { objectName: "screenButton"; x: 0; y: 0; width: parent.width; height: 880 }

        // Decks, top left.
        Row {
            x: 24
            y: 120
            spacing: 12
            z: 5

            DropdownBox {
                objectName: "avatarDeckDropdown"
                width: 340
                height: 96
                item: AvatarDeckEntry { width: 340 }
            }
            IconButton { objectName: "editDeckButton"; icon: "Icon/edit"; size: 96 }
            IconButton { objectName: "screenShotButton"; icon: "Icon/camera"; size: 96 }
            IconButton { objectName: "avatarPartsOptionSettingsButton"; icon: "Icon/settings"; size: 96 }
        }
        // The outfit's history, top right.
        Row {
            x: window.width - 312
            y: 232
            spacing: 8

            IconButton {
                objectName: "undoAvatarEquipmentButton"
                icon: "Icon/arrow_left"
                size: 92

                GrayOut { objectName: "undoAvatarEquipmentButtonGrayOutPanel"; radius: height / 2; visible: true }
            }
            IconButton {
                objectName: "redoAvatarEquipmentButton"
                icon: "Icon/arrow_right"
                size: 92

                GrayOut { objectName: "redoAvatarEquipmentButtonGrayOutPanel"; radius: height / 2; visible: true }
            }
            IconButton { objectName: "resetDefaultAvatarButton"; icon: "Icon/refresh"; size: 92 }
        }
        // Marks and lock of the item shown; the script places the marks above the lock, or in its place.
        Item {
            objectName: "itemFavoriteTypeDropdown"
            x: 88 - width / 2
            y: 593 - height / 2
            width: 104
            height: 104
            z: 6
            visible: false

            DropdownBox {
                objectName: "favoriteDropdown"
                anchors.fill: parent
                opensUp: true
                item: IconButton { size: 104 }

                Face { anchors.fill: parent; tone: "cream" }
                Icon { anchors { centerIn: parent; verticalCenterOffset: -3 } address: "Icon/star_empty"; size: 62 }
            }
        }
        ToggleArea {
            id: lock
            objectName: "lockToggle"
            x: 36
            y: 667
            width: 104
            height: 104
            visible: false

            Face { anchors.fill: parent; tone: lock.isOn ? "gold" : "cream" }
            Icon { objectName: "avatarLockToggleImage"; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 64; address: "Icon/unlock" }
        }
        // The item's name, brand and picture, right.
        Card {
            objectName: "avatarPartsInfoPanel"
            x: window.width - width - 24
            y: 340
            width: 296
            height: 232
            visible: false

            Icon { objectName: "brandImage"; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 16 } size: 88 }
            BoxedText {
                objectName: "infoText"
                anchors { top: parent.top; left: parent.left; right: parent.right; topMargin: 110; leftMargin: 14; rightMargin: 14 }
                height: 100
                size: Theme.smallText
            }
            Icon { objectName: "detailIconImage"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 14 } size: 250; visible: false }
        }
        // Saving, and the contest entries.
        Column {
            x: 24
            y: 232
            spacing: 12

            Button {
                objectName: "changeButton"
                width: 276
                key: "[AVATAR_CHANGE]"

                GrayOut { objectName: "changeButtonGrayOutPanel"; radius: height / 2 }
            }
            Item {
                objectName: "fashionContestEntryButtonBase"
                width: 276
                height: 84
                visible: false

                Button {
                    objectName: "fashionContestEntryButton"
                    anchors.fill: parent
                    key: "[AVATAR_FASHION_CONTEST_ENTRY]"
                    tone: "coral"
                    small: true

                    Badge { visible: false }
                }
            }
            Item {
                objectName: "oshamasEntryButtonBase"
                width: 276
                height: 84
                visible: false

                Button {
                    objectName: "oshamasEntryButton"
                    anchors.fill: parent
                    key: "[AVATAR_OSHAMAS_ENTRY]"
                    tone: "coral"
                    small: true

                    Badge { visible: false }
                }
            }
        }

        // The option choices of the item shown, or the pet's places.
        Card {
            objectName: "avatarPartsSelectPanel"
            x: 20
            y: 872
            width: window.width - 40
            height: 176
            visible: false

            Row {
                id: optionTabs
                x: 12
                y: 10
                height: 44
                spacing: 6

                Repeater {
                    model: [["[AVATAR_SELECT_COLOR]", 1], ["[AVATAR_SELECT_EYELASH]", 2], ["[AVATAR_SELECT_EYELIDS]", 3], ["[AVATAR_SELECT_SIZE]", 4], ["[AVATAR_SELECT_POSITION]", 5]]

                    ToggleArea {
                        id: tab
                        required property var modelData

                        objectName: "selectTab"
                        value: modelData[1]
                        group: optionTabs
                        isOn: modelData[1] === 1
                        width: 190
                        height: 44

                        Face { anchors.fill: parent; tone: tab.isOn ? "leaf" : "cream"; lipHeight: 3 }
                        Label { anchors { fill: parent; leftMargin: 8; rightMargin: 8; bottomMargin: 4 } key: tab.modelData[0]; size: Theme.tinyText + 4; centered: true }
                    }
                }
            }
            RecyclingList { objectName: "choiceList"; x: 4; y: 58; width: parent.width - 8; height: 112; horizontal: true; sideMargin: 8; linePadding: 10 }
        }
        Card {
            objectName: "avatarPetSelectPanel"
            x: 20
            y: 872
            width: window.width - 40
            height: 176
            visible: false

            Row {
                id: petTabs
                x: 12
                y: 10
                height: 44

                ToggleArea {
                    id: petTab

                    objectName: "petSelectTab"
                    value: 1
                    group: petTabs
                    isOn: true
                    width: 380
                    height: 44

                    Face { anchors.fill: parent; tone: petTab.isOn ? "leaf" : "cream"; lipHeight: 3 }
                    Label { anchors { fill: parent; leftMargin: 8; rightMargin: 8; bottomMargin: 4 } key: "[AVATAR_PET_POSITION]"; size: Theme.tinyText + 4; centered: true }
                }
            }
            RecyclingList { objectName: "positionList"; x: 4; y: 58; width: parent.width - 8; height: 112; horizontal: true; sideMargin: 8 }
        }

        // The wardrobe.
        Panel {
            x: 0
            y: 1056
            width: window.width
            height: 696
            radius: Theme.largeRadius
            color: Theme.cream
            borderColor: Theme.outline
            borderWidth: Theme.line

            TabBar {
                x: 20
                y: 14
                width: parent.width - 40
                height: 92

                Tab { objectName: "partsTab"; value: 0; isOn: true; key: "[AVATAR_TAB_FASHION]" }
                Tab { objectName: "partsTab"; value: 1; key: "[AVATAR_TAB_FACE]" }
                Tab { objectName: "poseToggle"; value: 2; key: "[AVATAR_TAB_POSE]" }
                Tab {
                    objectName: "petToggle"
                    value: 3
                    key: "[AVATAR_TAB_PET]"

                    Badge { visible: false }
                }
            }

            // The slots of each tab; the pose and pet tabs have none.
            Item {
                x: 20
                y: 114
                width: parent.width - 40
                height: 92

                Row {
                    objectName: "togglePanel"
                    id: fashionSlots
                    anchors.fill: parent
                    spacing: 4

                    Repeater {
                        model: [2, 3, 4, 16, 7, 17, 18, 8, 6, 19, 20, 5]

                        ToggleArea {
                            id: slot
                            required property int modelData
                            required property int index

                            objectName: "fashionSlotToggle"
                            value: modelData
                            group: fashionSlots
                            isOn: index === 0
                            width: 83
                            height: 88

                            Face { anchors.fill: parent; tone: slot.isOn ? "water" : "cream"; lipHeight: 3 }
                            Icon { anchors { centerIn: parent; verticalCenterOffset: -2 } size: 64; address: "Icon/avatar_type_" + slot.modelData }
                        }
                    }
                }
                Row {
                    objectName: "togglePanel"
                    id: faceSlots
                    anchors.fill: parent
                    spacing: 4
                    visible: false

                    Repeater {
                        model: [1, 10, 11, 12, 13, 14, 15, 9, 21, 22]

                        ToggleArea {
                            id: faceSlot
                            required property int modelData
                            required property int index

                            objectName: "faceSlotToggle"
                            value: modelData
                            group: faceSlots
                            isOn: index === 0
                            width: 96
                            height: 88

                            Face { anchors.fill: parent; tone: faceSlot.isOn ? "water" : "cream"; lipHeight: 3 }
                            Icon { anchors { centerIn: parent; verticalCenterOffset: -2 } size: 64; address: "Icon/avatar_type_" + faceSlot.modelData }
                        }
                    }
                }
                Item { objectName: "togglePanel"; visible: false }
                Item { objectName: "togglePanel"; visible: false }
            }

            Item {
                objectName: "avatarPartsPanel"
                x: 20
                y: 214
                width: parent.width - 40
                height: parent.height - 224

                Row {
                    height: 84
                    spacing: Theme.gap

                    TapArea {
                        id: filter
                        objectName: "avatarFilterButton"

                        property string icon: "Icon/filter_inactive"
                        property string tone: "cream"

                        width: 270
                        height: 84

                        Face { anchors.fill: parent; tone: filter.tone }
                        Icon { x: 16; anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 } size: 56; address: filter.icon }
                        Label { objectName: "avatarFilterButtonText"; anchors { fill: parent; leftMargin: 80; rightMargin: 12; bottomMargin: 8 } size: Theme.smallText }
                    }
                    Button { objectName: "avatarSortButton"; small: true; tone: "cream"; width: 380; height: 84 }
                    ToggleButton { objectName: "isAscendingOrderToggle"; keyWhenOn: "[ASCENDING_ORDER]"; keyWhenOff: "[DESCENDING_ORDER]"; width: 200 }
                    IconButton { objectName: "avatarSearchButton"; icon: "Icon/search"; size: 84 }
                }
                RecyclingList { objectName: "avatarPartsList"; y: 96; width: parent.width; height: parent.height - 96; inlineItemCount: 5 }
            }
            Item {
                objectName: "avatarPosePanel"
                x: 20
                y: 214
                width: parent.width - 40
                height: parent.height - 224
                visible: false

                RecyclingList { objectName: "avatarPoseList"; anchors.fill: parent; inlineItemCount: 5 }
            }
            Item {
                objectName: "petPanel"
                x: 20
                y: 214
                width: parent.width - 40
                height: parent.height - 224
                visible: false

                RecyclingList { objectName: "petList"; anchors.fill: parent; inlineItemCount: 5 }
            }
        }

        // Over the garden's footer: the avatar tab itself, and the others, which leave.
        Repeater {
            model: [1, 2, 4, 5]

            TapArea { required property int modelData; objectName: "footerDummyButton"; value: modelData; x: (modelData - 1) * 216; y: 1752; width: 216; height: 168 }
        }
        TapArea { objectName: "footerDummyAvatarButton"; x: 2 * 216; y: 1752; width: 216; height: 168 }
    }
}
