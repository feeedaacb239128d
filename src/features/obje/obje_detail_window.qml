import QtQuick
import QtQuick.Layouts
import Velmora

// One obje, strengthened in four tabs. The garden stays in view above, where the obje plays its effects.
FullScreen {
    id: window

    tag: "ObjeDetailUIScript"

    TapArea { objectName: "screenButton"; x: 0; y: Theme.barHeight; width: parent.width; height: 640 }

    Panel {
        objectName: "windowPanel"
        x: 0
        y: 760
        width: window.width
        height: 992
        radius: Theme.largeRadius
        color: Theme.cream
        borderColor: Theme.outline
        borderWidth: Theme.line

        // The status.
        Item {
            x: 24
            y: 20
            width: parent.width - 48
            height: 230

            IconButton { objectName: "closeButton"; x: 0; y: 0; icon: "Icon/back"; size: 84 }
            IconButton { objectName: "previousButton"; x: 96; y: 0; icon: "Icon/arrow_left"; size: 84 }
            IconButton { objectName: "nextButton"; x: 192; y: 0; icon: "Icon/arrow_right"; size: 84 }
            Label { objectName: "nameText"; x: 300; y: 10; width: parent.width - 500; size: Theme.largeText }
            IconButton { objectName: "infoButton"; anchors.right: lockToggle.left; anchors.rightMargin: 12; y: 0; icon: "Icon/info"; size: 84 }
            ToggleArea {
                id: lockToggle
                objectName: "lockToggle"
                anchors.right: parent.right
                y: 0
                width: 84
                height: 84

                Face { anchors.fill: parent; tone: lockToggle.isOn ? "gold" : "cream" }
                Picture { objectName: "lockImage"; anchors { fill: parent; margins: 14 } address: "Icon/lock" }
            }
            Row {
                y: 100
                spacing: Theme.smallGap

                Picture { objectName: "categoryImage"; width: 64; height: 64 }
                Picture { objectName: "rankImage"; width: 120; height: 60; anchors.verticalCenter: parent.verticalCenter }
                Picture { objectName: "buildImage"; width: 64; height: 64 }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater { model: 5; Picture { objectName: "statusGradeStar"; width: 44; height: 44; address: "Icon/star_empty" } }
                }
                Label { key: "[OBJE_STATUS_LEVEL]"; size: Theme.tinyText; color: Theme.softInk; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "levelText"; anchors.verticalCenter: parent.verticalCenter }
                Label { key: "[OBJE_STATUS_TOTAL]"; size: Theme.tinyText; color: Theme.softInk; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "totalText"; color: Theme.pine; anchors.verticalCenter: parent.verticalCenter }
            }
            RowLayout {
                y: 176
                width: parent.width
                spacing: Theme.smallGap

                Label { key: "[OBJE_STATUS_BIG]"; size: Theme.tinyText; color: Theme.softInk }
                Label { objectName: "bigText"; size: Theme.smallText; Layout.fillWidth: true }
                Label { key: "[OBJE_STATUS_FRESH]"; size: Theme.tinyText; color: Theme.softInk }
                Label { objectName: "freshText"; size: Theme.smallText; Layout.fillWidth: true }
                Label { key: "[OBJE_STATUS_HARVEST]"; size: Theme.tinyText; color: Theme.softInk }
                Label { objectName: "harvestText"; size: Theme.smallText; Layout.fillWidth: true }
                Label { key: "[OBJE_STATUS_LUCK]"; size: Theme.tinyText; color: Theme.softInk }
                Label { objectName: "luckText"; size: Theme.smallText; Layout.fillWidth: true }
            }
        }
        TabBar {
            x: 24
            y: 262
            width: parent.width - 48

            Tab { objectName: "objeDetailTab"; key: "[OBJE_DETAIL_LEVEL]"; value: 0; Badge { visible: false } }
            Tab { objectName: "objeDetailTab"; key: "[OBJE_DETAIL_RANK]"; value: 1; Badge { visible: false } }
            Tab { objectName: "objeDetailTab"; key: "[OBJE_DETAIL_GRADE]"; value: 2; Badge { visible: false } }
            Tab { objectName: "objeDetailTab"; key: "[OBJE_DETAIL_BUILD]"; value: 3; Badge { visible: false } }
        }

        // Level.
        Item {
            objectName: "tabPanel"
            x: 24
            y: 370
            width: parent.width - 48
            height: 600
            visible: false

            Row { objectName: "dropPanel"; spacing: Theme.smallGap; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                y: 222
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.smallGap

                Picture { objectName: "levelCategoryImage"; width: 56; height: 56 }
                Label { objectName: "nextLevelText"; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText }
            }
            Row {
                y: 300
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Picture { objectName: "levelUpCostImage"; width: 56; height: 56 }
                Label { objectName: "levelUpCostText"; anchors.verticalCenter: parent.verticalCenter }
            }
            Paragraph { objectName: "cautionText"; y: 370; width: parent.width; size: Theme.tinyText; color: Theme.softInk }
            Row {
                y: 460
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Button { objectName: "levelUpButton"; key: "[OBJE_LEVEL_UP]"; width: 380; GrayOut { objectName: "levelUpButtonGrayOut"; radius: height / 2; visible: false } }
                Button { objectName: "levelUpAllButton"; key: "[OBJE_LEVEL_UP_ALL]"; tone: "water"; width: 380; GrayOut { objectName: "levelUpAllButtonGrayOut"; radius: height / 2; visible: false } }
            }
        }
        // Rank.
        Item {
            objectName: "tabPanel"
            x: 24
            y: 370
            width: parent.width - 48
            height: 600
            visible: false

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Picture { objectName: "currentRankImage"; width: 200; height: 100 }
                Picture { objectName: "rankArrowPanel"; width: 80; height: 80; address: "Icon/arrow_right"; anchors.verticalCenter: parent.verticalCenter }
                Picture { objectName: "nextRankImage"; width: 200; height: 100 }
            }
            Label { objectName: "rankMaxText"; y: 110; anchors.horizontalCenter: parent.horizontalCenter; key: "[OBJE_RANK_MAX]"; color: Theme.coral; visible: false }
            Row { objectName: "materialPanel"; y: 160; spacing: Theme.smallGap; anchors.horizontalCenter: parent.horizontalCenter }
            Amount { y: 380; anchors.horizontalCenter: parent.horizontalCenter; address: "IconImage/Property/1"; objectName: "rankUpCostText" }
            Button { objectName: "rankUpButton"; y: 460; anchors.horizontalCenter: parent.horizontalCenter; key: "[OBJE_RANK_UP]"; width: 420; GrayOut { objectName: "rankUpButtonGrayOut"; radius: height / 2; visible: false } }
        }
        // Grade.
        Item {
            objectName: "tabPanel"
            x: 24
            y: 370
            width: parent.width - 48
            height: 600
            visible: false

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Row { Repeater { model: 5; Picture { objectName: "currentGradeStar"; width: 60; height: 60; address: "Icon/star_empty" } } }
                Picture { objectName: "gradeArrowPanel"; width: 60; height: 60; address: "Icon/arrow_right" }
                Row { objectName: "gradeRightPanel"; Repeater { model: 5; Picture { objectName: "nextGradeStar"; width: 60; height: 60; address: "Icon/star_empty" } } }
            }
            Label { objectName: "gradeMaxText"; y: 80; anchors.horizontalCenter: parent.horizontalCenter; key: "[OBJE_GRADE_MAX]"; color: Theme.coral; visible: false }
            Row { objectName: "rainbowPanel"; y: 140; anchors.horizontalCenter: parent.horizontalCenter }
            Amount { y: 380; anchors.horizontalCenter: parent.horizontalCenter; address: "IconImage/Property/1"; objectName: "gradeUpCostText" }
            Row {
                y: 460
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Button { objectName: "gradeUpButton"; key: "[OBJE_GRADE_UP]"; width: 420; GrayOut { objectName: "gradeUpButtonGrayOut"; radius: height / 2; visible: false } }
                Button { objectName: "gradeUpRewardButton"; key: "[OBJE_GRADE_UP_REWARD]"; tone: "gold"; width: 340; Badge { visible: false } }
            }
        }
        // Build.
        Item {
            objectName: "tabPanel"
            x: 24
            y: 370
            width: parent.width - 48
            height: 600
            visible: false

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Column {
                    spacing: Theme.smallGap
                    ObjeCard { objectName: "currentBuildCard"; size: 200 }
                    Picture { objectName: "currentBuildImage"; width: 56; height: 56; anchors.horizontalCenter: parent.horizontalCenter }
                }
                Picture { objectName: "buildArrowPanel"; width: 60; height: 60; address: "Icon/arrow_right"; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    objectName: "buildRightPanel"
                    spacing: Theme.smallGap
                    ObjeCard { objectName: "nextBuildCard"; size: 200 }
                    Picture { objectName: "nextBuildImage"; width: 56; height: 56; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
            Row {
                y: 344
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Picture { objectName: "buildCostIcon"; width: 64; height: 64 }
                Label { objectName: "buildCostText"; anchors.verticalCenter: parent.verticalCenter }
                TapArea {
                    objectName: "skillDetailButton"
                    width: 460
                    height: 64
                    Label { objectName: "skillNameText"; anchors.fill: parent; anchors.leftMargin: Theme.gap; size: Theme.smallText; color: Theme.pine }
                    GrayOut { objectName: "skillDetailGrayOut"; visible: false }
                }
            }
            Row {
                y: 460
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Button { objectName: "buildUpButton"; key: "[OBJE_BUILD_UP]"; width: 420; GrayOut { objectName: "buildUpButtonGrayOut"; radius: height / 2; visible: false } }
                Button { objectName: "buildUpRewardButton"; key: "[OBJE_BUILD_UP_REWARD]"; tone: "gold"; width: 340; Badge { visible: false } }
            }
        }
    }
    TapArea { objectName: "footerDummyButton"; x: 0; y: 1752; width: window.width; height: 168 }
}
