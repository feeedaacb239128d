import QtQuick
import QtQuick.Layouts
import Velmora

// Laid out to the height that the dialog gives it: each option with its note, the room left over shared out below
// the options that the edition shows, and at the foot a word on when the choices are kept.
ColumnLayout {
    property real rowHeight: -1

    objectName: "matchingSettings"
    implicitWidth: 860
    spacing: Theme.gap
    Layout.preferredHeight: rowHeight

    Section {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Layout.fillHeight: true

            SettingSwitch { name: "unpublishAgeModeToggle"; key: "[UNPUBLISH_AGE_MODE]" }
            Note { key: "[UNPUBLISH_AGE_MODE_NOTE]"; centered: false }
            Item { Layout.fillHeight: true }
        }
        ColumnLayout {
            objectName: "unpublishDistanceModePanel"
            spacing: 4
            Layout.fillWidth: true
            Layout.fillHeight: true

            SettingSwitch { name: "unpublishDistanceModeToggle"; key: "[UNPUBLISH_DISTANCE_MODE]" }
            Note { key: "[UNPUBLISH_DISTANCE_MODE_NOTE]"; centered: false }
            Item { Layout.fillHeight: true }
        }
        ColumnLayout {
            objectName: "domesticModePanel"
            spacing: 4
            Layout.fillWidth: true
            Layout.fillHeight: true

            SettingSwitch { name: "domesticModeToggle"; key: "[DOMESTIC_MODE]" }
            Note { key: "[DOMESTIC_MODE_NOTE]"; centered: false }
            Item { Layout.fillHeight: true }
        }
        Note { key: "[MATCHING_SETTING_SAVED_ON_CLOSE]" }
    }
}
