import QtQuick
import QtQuick.Layouts
import Velmora

// One obje's card, figures and skills; in the catalogue, as it is at its best.
DialogFrame {
    titleKey: "[OBJE_STATUS]"
    buttons: [
        Button { objectName: "gradeUpRewardButton"; key: "[OBJE_GRADE_UP_REWARD]"; tone: "gold"; small: true },
        Button { objectName: "buildUpRewardButton"; key: "[OBJE_BUILD_UP_REWARD]"; tone: "gold"; small: true }
    ]

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        ObjeCard { objectName: "objeIconItem"; size: 300 }
        ColumnLayout {
            spacing: Theme.smallGap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Label { objectName: "nameText"; size: Theme.largeText; Layout.fillWidth: true }
            Row {
                spacing: Theme.smallGap

                Picture { objectName: "categoryImage"; width: 72; height: 72 }
                Picture { objectName: "rankImage"; width: 128; height: 64; anchors.verticalCenter: parent.verticalCenter }
                Picture { objectName: "buildImage"; width: 72; height: 72 }
            }
            Row {
                spacing: 4

                Repeater {
                    model: 5
                    Picture { objectName: "statusGradeStar"; width: 56; height: 56; address: "Icon/star_empty" }
                }
            }
            RowLayout {
                Label { key: "[OBJE_STATUS_LEVEL]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "levelText"; size: Theme.largeText }
            }
            RowLayout {
                Label { key: "[OBJE_STATUS_TOTAL]"; size: Theme.smallText; color: Theme.softInk }
                Label { objectName: "totalText"; size: Theme.largeText; color: Theme.pine }
            }
        }
    }
    Well {
        Layout.fillWidth: true
        implicitHeight: 150

        GridLayout {
            anchors { fill: parent; margins: Theme.smallGap }
            columns: 4
            rowSpacing: 0

            Label { key: "[OBJE_STATUS_BIG]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
            Label { key: "[OBJE_STATUS_FRESH]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
            Label { key: "[OBJE_STATUS_HARVEST]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
            Label { key: "[OBJE_STATUS_LUCK]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "bigText"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "freshText"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "harvestText"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "luckText"; Layout.alignment: Qt.AlignHCenter }
        }
    }
    Paragraph { objectName: "confirmText"; size: Theme.smallText; visible: text !== "" }
    Heading { key: "[OBJE_SKILL]" }
    RecyclingList { objectName: "skillList"; Layout.fillWidth: true; Layout.preferredHeight: 330; emptyKey: "[NO_SKILL]" }
}
