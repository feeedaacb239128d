import QtQuick
import QtQuick.Layouts
import Velmora

Section {
    implicitWidth: 860
    spacing: Theme.gap

    SettingSwitch { name: "unpublishAgeModeToggle"; key: "[UNPUBLISH_AGE_MODE]" }
    SettingSwitch {
        objectName: "unpublishDistanceModePanel"
        name: "unpublishDistanceModeToggle"
        key: "[UNPUBLISH_DISTANCE_MODE]"
    }
    SettingSwitch { objectName: "domesticModePanel"; name: "domesticModeToggle"; key: "[DOMESTIC_MODE]" }
}
