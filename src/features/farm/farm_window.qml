import QtQuick
import QtQuick.Layouts
import Velmora

Item {
    anchors.fill: parent

    TapArea { objectName: "screenButton"; anchors.fill: parent }
    Section {
        objectName: "windowFrame"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
        width: 1000
        spacing: Theme.gap
        padding: Theme.margin

        RowLayout {
            spacing: Theme.gap

            ItemIcon { objectName: "seedIcon"; size: 180 }
            ColumnLayout {
                RowLayout {
                    Icon { objectName: "cropCategoryImage"; size: 56 }
                    Label { objectName: "cropNameText"; size: Theme.largeText; Layout.fillWidth: true }
                }
                ColumnLayout {
                    objectName: "durationTimePanel"

                    ProgressBar { objectName: "progressBar"; Layout.fillWidth: true }
                    Label { objectName: "timerText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            RecyclingList { objectName: "fertilizerList"; horizontal: true; emptyKey: "[NO_FERTILIZER_USED]"; Layout.fillWidth: true; Layout.preferredHeight: 140 }
            Button { objectName: "fertilizerButton"; key: "[FERTILIZE]"; icon: "Icon/fertilizer" }
        }
    }
}
