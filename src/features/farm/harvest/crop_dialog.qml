import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[HARVEST_COMPLETE]"
    tone: "gold"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "cream" }

    component Score: ColumnLayout {
        property alias key: caption.key
        property alias scoreName: grade.objectName

        Layout.preferredWidth: 1

        Label { id: caption; size: Theme.smallText; color: Theme.softInk; centered: true; Layout.fillWidth: true }
        Label { id: grade; size: Theme.titleText; color: Theme.pine; centered: true; Layout.fillWidth: true }
    }

    ItemIcon { objectName: "cropIcon"; size: 300 }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        Icon { objectName: "categoryImage"; size: 60 }
        Label { objectName: "cropNameText"; size: Theme.titleText; Layout.maximumWidth: 620 }
        Label { objectName: "cropNumText"; size: Theme.titleText; color: Theme.softInk; Layout.leftMargin: Theme.smallGap }
    }
    Section {
        RowLayout {
            Score { key: "[HARVEST_BIG]"; scoreName: "bigScore" }
            Score { key: "[HARVEST_FRESH]"; scoreName: "freshScore" }
            Score { key: "[HARVEST_TASTE]"; scoreName: "tasteScore" }
        }
        LabeledRow {
            key: "[HARVEST_QUALITY]"

            ProgressBar { objectName: "progressBar"; tone: "gold"; Layout.preferredWidth: 460; Layout.fillWidth: false }
            Label { objectName: "qualityImage"; size: Theme.titleText; color: Theme.pine; centered: true; Layout.preferredWidth: 90 }
        }
    }
    HarvestChoices {}
}
