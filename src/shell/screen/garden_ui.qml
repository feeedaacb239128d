import QtQuick
import Velmora

// What lies over the garden: the header, four panels that slide out to the sides, and the footer.
FullScreen {
    id: screen

    readonly property int edge: 18

    Item {
        objectName: "headerCanvas"
        anchors.fill: parent

        Item {
            objectName: "headerPanel"
            anchors.fill: parent

            LevelPlate { objectName: "levelPlate"; x: 14; y: 14 }
            GardenPowerPlate {
                objectName: "gardenPowerPanel"
                anchors { right: parent.right; rightMargin: screen.edge }
                y: 112
                width: 300
            }
        }
        Item {
            objectName: "leftPanel"
            width: 780
            height: 1300

            Column {
                x: screen.edge
                y: 290
                spacing: 18

                GardenButton { objectName: "receivedPairOfferButton"; icon: "Icon/mail"; key: "[HOME_OFFERS]"; tone: "coral" }
                GardenButton {
                    objectName: "calendarEventButton"
                    tag: "gardenUIScriptCalendarEventButton"
                    icon: "Icon/calendar"
                    key: "[HOME_CALENDAR]"
                }
                GardenButton {
                    objectName: "fashionContestButton"
                    tag: "gardenUIScriptFashionContestButton"
                    icon: "Icon/contest"
                    key: "[HOME_CONTEST]"

                    Balloon { objectName: "balloon"; anchors.horizontalCenter: parent.horizontalCenter; y: -50; z: 3; visible: false }
                }
                GardenButton { objectName: "oshamasButton"; tag: "gardenUIScriptOshamasButton"; icon: "Icon/crown"; key: "[HOME_OSHAMAS]" }
                GardenButton { objectName: "rushEventButton"; tag: "gardenUIScriptRushEventButton"; icon: "Icon/event"; key: "[HOME_RUSH_EVENT]" }
                GardenButton { objectName: "battleButton"; tag: "gardenUIScriptBattleButton"; icon: "Icon/battle"; key: "[HOME_BATTLE]" }
            }
            PairButtonRow { objectName: "pairButtons"; x: screen.edge; y: 128 }
        }
        Column {
            objectName: "rightPanel"
            anchors.right: parent.right
            y: 232
            rightPadding: screen.edge
            leftPadding: 8
            spacing: 18

            GardenButton { objectName: "optionSettingsButton"; icon: "Icon/settings"; key: "[HOME_SETTINGS]" }
            GardenButton { objectName: "newsButton"; tag: "gardenUIScriptNewsButton"; icon: "Icon/news"; key: "[HOME_NEWS]" }
            GardenButton { objectName: "presentBoxButton"; tag: "gardenUIScriptPresentButton"; icon: "Icon/present"; key: "[HOME_PRESENTS]" }
            GardenButton { objectName: "royalTokenButton"; tag: "gardenUIScriptRoyalTokenButton"; icon: "Icon/medal"; key: "[HOME_TOKENS]" }
            GardenButton { objectName: "screenShotButton"; icon: "Icon/camera"; key: "[HOME_CAMERA]" }
        }
        Column {
            objectName: "bottomLeftPanel"
            anchors { bottom: parent.bottom; bottomMargin: footer.height + 26 }
            leftPadding: screen.edge
            rightPadding: 12
            spacing: 18

            GardenButton { objectName: "pictureBookButton"; tag: "gardenUIScriptPicturebookButton"; icon: "Icon/picturebook"; key: "[HOME_PICTUREBOOK]" }
            GardenButton { objectName: "questButton"; tag: "gardenUIScriptQuestButton"; icon: "Icon/quest"; key: "[HOME_QUESTS]" }
        }
        Column {
            objectName: "bottomRightPanel"
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: footer.height + 26 }
            leftPadding: 8
            rightPadding: screen.edge
            spacing: 18

            GardenButton { objectName: "animalButton"; anchors.right: task.right; key: "[HOME_ANIMALS]" }
            GardenButton { objectName: "shopButton"; anchors.right: task.right; tag: "gardenUIScriptShopButton"; icon: "Icon/shop"; key: "[HOME_SHOP]" }
            GardenButton { id: task; objectName: "taskButton"; tag: "gardenUIScriptTaskButton"; size: 190; tone: "leaf"; icon: "Icon/task"; key: "[HOME_TASKS]" }
        }
    }
    GardenFooter { id: footer; objectName: "footerCanvas"; anchors.bottom: parent.bottom }
}
