import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[TASK]"
    frameHeight: 1600
    slideRestShift: 46
    closesOnTapOutside: true

    TabBar {
        Tab { key: "[TASK_TAB_MY_GARDEN]"; value: 0; isOn: true; Badge {} }
        Tab { key: "[TASK_TAB_HEARTPLOT]"; value: 1; tone: "coral"; Badge {} }
    }
    Section {
        RowLayout {
            spacing: Theme.gap

            Well {
                implicitWidth: 330
                implicitHeight: 250
                Layout.fillWidth: false

                Icon { anchors.centerIn: parent; size: 150; address: "Ornament/sprig_pair"; visible: area.address === "" }
                Picture { id: area; objectName: "areaImage"; anchors { fill: parent; margins: 8 } }
            }
            ColumnLayout {
                RowLayout {
                    Layout.fillHeight: false

                    Icon { objectName: "categoryImage"; size: 60; visible: address !== "" }
                    Label { objectName: "areaNameText"; Layout.fillWidth: true }
                }
                BoxedText { objectName: "areaDescriptionText"; color: Theme.softInk }
            }
        }
        ProgressBar { objectName: "progressBar"; implicitHeight: 52 }
        LabeledRow {
            objectName: "rewardRow"
            key: "[AREA_CLEAR_REWARD]"

            RecyclingList {
                objectName: "rewardList"
                horizontal: true
                enableAnimation: false
                sideMargin: 0
                Layout.fillWidth: false
                Layout.preferredWidth: 480
                Layout.preferredHeight: 116
            }
        }
        LabeledRow { key: "[TASK_COMPLETED_COUNT]"; Label { objectName: "completedCountText" } }
    }
    RecyclingList { objectName: "list"; emptyKey: "[NO_TASK]"; emptyAsRow: true }
}
