import QtQuick
import QtQuick.Layouts
import Velmora

// Three matching options, each a pair of toggles: off, then on.
Section {
    implicitWidth: 860

    Option { objectName: "unpublishAgeModePanel"; key: "[UNPUBLISH_AGE_MODE]"; toggle: "unpublishAgeModeToggle" }
    Option { objectName: "unpublishDistanceModePanel"; key: "[UNPUBLISH_DISTANCE_MODE]"; toggle: "unpublishDistanceModeToggle" }
    Option { objectName: "domesticModePanel"; key: "[DOMESTIC_MODE]"; toggle: "domesticModeToggle" }

    component Option: RowLayout {
        id: option

        property alias key: label.key
        property string toggle

        spacing: Theme.gap
        Layout.fillWidth: true

        Label { id: label; size: Theme.smallText; Layout.fillWidth: true }
        Item {
            id: pair
            implicitWidth: 380
            implicitHeight: 72

            RowLayout {
                anchors.fill: parent
                spacing: 8

                ToggleButton { objectName: option.toggle; keyWhenOn: "[OFF]"; keyWhenOff: "[OFF]"; value: 0; group: pair; isOn: true; implicitWidth: 180; implicitHeight: 72 }
                ToggleButton { objectName: option.toggle; keyWhenOn: "[ON]"; keyWhenOff: "[ON]"; value: 1; group: pair; implicitWidth: 180; implicitHeight: 72 }
            }
        }
    }
}
