import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[AVATAR_FILTER_TITLE]"
    // Room for the brand and kind sections, 888 wide, beside the scroll bar.
    frameWidth: 1000
    buttons: [
        Button { objectName: "resetButton"; key: "[AVATAR_FILTER_RESET]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[OK]" }
    ]

    ScrollColumn {
        Layout.preferredHeight: Math.min(implicitHeight, 1180)
        spacing: Theme.gap

        Heading { key: "[AVATAR_FILTER_FAVORITE]" }
        Column { objectName: "favoritePanel"; Layout.fillWidth: true }
        Heading { key: "[AVATAR_FILTER_GRADE]" }
        Column { objectName: "gradePanel"; Layout.fillWidth: true }
        Column { objectName: "brandPanel"; Layout.fillWidth: true }
        ColumnLayout {
            objectName: "typeSection"
            spacing: Theme.gap
            Layout.fillWidth: true

            Column { objectName: "typePanel"; Layout.fillWidth: true }
        }
    }
}
