import QtQuick
import QtQuick.Layouts
import Velmora

// Laid out to the height that the dialog gives it: the fertilizer's confirmation takes 200 with the gap above it and
// the vibration's section 324 with its own, and the other sections share the rest.
ColumnLayout {
    property real rowHeight: -1

    objectName: "systemSettings"
    implicitWidth: 860
    spacing: Theme.gap
    Layout.preferredHeight: rowHeight

    Section {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Heading { key: "[GRAPHIC_SETTING]" }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            Label { key: "[SKIP_ANIMATION]"; size: Theme.smallText + 2; color: Theme.softInk; Layout.fillWidth: true }
            Flow {
                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gap

                RadioButton { objectName: "skipAnimationToggle"; value: 0; key: "[SKIP_ANIMATION_PLAY_ALWAYS]" }
                RadioButton { objectName: "skipAnimationToggle"; value: 1; key: "[SKIP_ANIMATION_SKIP_ALWAYS]" }
                RadioButton { objectName: "skipAnimationToggle"; value: 2; key: "[SKIP_ANIMATION_FIRST_TIME_ONLY]" }
            }
        }
        SettingSwitch { name: "skipRewardDialogToggle"; key: "[SKIP_REWARD_DIALOG]" }
        SettingSwitch { name: "skipQuestionnaireToggle"; key: "[SKIP_QUESTIONNAIRE]" }
        ColumnLayout {
            objectName: "confirmedMachFertilizerUsePanel"
            spacing: 4
            Layout.fillWidth: true
            Layout.preferredHeight: 176

            Label {
                key: "[CONFIRMED_MACH_FERTILIZER_USE]"
                size: Theme.smallText + 2
                color: Theme.softInk
                Layout.fillWidth: true
            }
            Slider { objectName: "confirmedMachFertilizerUseSlider"; wholeNumbers: true }
            Label { objectName: "confirmedMachFertilizerUseContentText"; Layout.alignment: Qt.AlignHCenter }
        }
        SettingSwitch { name: "skipHarvestConfirmDialogToggle"; key: "[SKIP_HARVEST_CONFIRM_DIALOG]" }
    }
    Section {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Heading { key: "[SOUND_SETTING]" }
        LabeledRow {
            id: bgmRow

            key: "[BGM_VOLUME]"
            captionWidth: Math.max(bgmRow.captionImplicitWidth, seRow.captionImplicitWidth)

            Slider { objectName: "bgmSlider"; Layout.fillWidth: true }
        }
        LabeledRow {
            id: seRow

            key: "[SE_VOLUME]"
            captionWidth: bgmRow.captionWidth

            Slider { objectName: "seSlider"; Layout.fillWidth: true }
        }
    }
    Section {
        objectName: "vibrationSettingPanel"
        Layout.fillWidth: true
        Layout.preferredHeight: 300

        Heading { key: "[VIBRATION_SETTING]" }
        SettingSwitch { name: "enableVibrationToggle"; key: "[ENABLE_VIBRATION]" }
    }
    Section {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Heading { key: "[CHAT_SETTING]" }
        ChatFontSizeChoices { objectName: "chatPanel" }
    }
}
