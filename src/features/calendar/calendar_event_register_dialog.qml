import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "coral"
    frameHeight: 1760
    buttons: Button { objectName: "okButton"; tone: "leaf"; implicitWidth: 360 }

    component Blocker: TapArea { anchors.fill: parent; z: 3; visible: false }
    component Caption: Label { size: Theme.smallText + 2; color: Theme.softInk; Layout.fillWidth: true }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Item {
                objectName: "titleCanvasGroup"
                Layout.fillWidth: true
                implicitHeight: titleColumn.implicitHeight

                ColumnLayout {
                    id: titleColumn
                    anchors { left: parent.left; right: parent.right }
                    Caption { key: "[CALENDAR_EVENT_TITLE_SETTING]" }
                    Field { objectName: "titleInputField"; placeholderKey: "[CALENDAR_EVENT_TITLE_PLACEHOLDER]"; Layout.fillWidth: true }
                }
                Blocker { objectName: "titleTapBlockerButton" }
            }
            Item {
                objectName: "dateCanvasGroup"
                Layout.fillWidth: true
                implicitHeight: dateColumn.implicitHeight

                ColumnLayout {
                    id: dateColumn
                    anchors { left: parent.left; right: parent.right }
                    Caption { key: "[CALENDAR_EVENT_DATE_SETTING]" }
                    RowLayout {
                        Layout.fillWidth: true
                        Icon { address: "Icon/calendar"; size: 72 }
                        // The day's box: read-only on a day that the master data fixes, as the title's field is.
                        Panel {
                            objectName: "dateTextImage"

                            property bool readOnly: false

                            Layout.fillWidth: true
                            implicitHeight: dateText.implicitHeight + 28
                            radius: Theme.radius
                            color: readOnly ? Theme.parchment : Theme.white
                            borderColor: Theme.outline
                            borderWidth: Theme.thinLine

                            Label {
                                id: dateText
                                objectName: "dateText"
                                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.radius; rightMargin: Theme.radius }
                                size: Theme.largeText
                            }
                        }
                        Button { objectName: "dateButton"; key: "[CALENDAR_EVENT_DATE_CHANGE]"; tone: "water"; small: true }
                    }
                }
                Blocker { objectName: "dateTapBlockerButton" }
            }
            Item {
                objectName: "shareSettingCanvasGroup"
                Layout.fillWidth: true
                implicitHeight: shareColumn.implicitHeight

                ColumnLayout {
                    id: shareColumn
                    anchors { left: parent.left; right: parent.right }
                    Caption { key: "[CALENDAR_EVENT_SHARE_SETTING]" }
                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        ItemIcon { objectName: "shareSettingYoursIconItem"; size: 72 }
                        RadioButton { objectName: "shareSettingYoursToggle"; value: 0; key: "[CALENDAR_EVENT_SHARE_SETTING_YOURS]"; group: shareColumn }
                    }
                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        visible: shareToggle.visible
                        ItemIcon { objectName: "shareSettingShareUserIconItem"; size: 72 }
                        RadioButton { id: shareToggle; objectName: "shareSettingShareUserToggle"; value: 1; group: shareColumn
                                      text: shareText.text }
                        Label { id: shareText; objectName: "shareSettingCurrentShareUserText"; visible: false }
                    }
                }
                Blocker { objectName: "shareSettingTapBlockerButton" }
            }
            Item {
                objectName: "fixedTopCanvasGroup"
                Layout.fillWidth: true
                implicitHeight: fixedColumn.implicitHeight

                ColumnLayout {
                    id: fixedColumn
                    anchors { left: parent.left; right: parent.right }
                    Caption { key: "[CALENDAR_EVENT_FIX_TOP_SETTING]" }
                    Flow {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        RadioButton { objectName: "fixedTopToggle"; value: 1; key: "[CALENDAR_EVENT_FIX_TOP_ON]" }
                        RadioButton { objectName: "fixedTopToggle"; value: 0; key: "[CALENDAR_EVENT_FIX_TOP_OFF]" }
                    }
                }
                Blocker { objectName: "fixedTopTapBlockerButton" }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: alertColumn.implicitHeight

                ColumnLayout {
                    id: alertColumn
                    anchors { left: parent.left; right: parent.right }
                    Caption { key: "[CALENDAR_EVENT_ALERT_SETTING]" }
                    Flow {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        RadioButton { objectName: "alertSettingToggle"; value: 0; key: "[CALENDAR_EVENT_ALERT_NONE]" }
                        RadioButton { objectName: "alertSettingToggle"; value: 1; key: "[CALENDAR_EVENT_ALERT_ONE_DAY]" }
                        RadioButton { objectName: "alertSettingToggle"; value: 2; key: "[CALENDAR_EVENT_ALERT_ONE_WEEK]" }
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 90

                        RowLayout {
                            objectName: "alertSettingSliderPanel"
                            anchors.fill: parent
                            Slider { objectName: "alertSettingSlider"; wholeNumbers: true; Layout.fillWidth: true }
                            Label { objectName: "alertSettingText"; size: Theme.largeText; Layout.preferredWidth: 140 }
                        }
                        Label { objectName: "alertSettingDisabledSliderPanel"; anchors.centerIn: parent
                                key: "[CALENDAR_EVENT_ALERT_DISABLED]"; color: Theme.faintInk; visible: false }
                    }
                }
                Blocker { objectName: "alertTapBlockerButton" }
            }
            Item {
                objectName: "repeatSettingCanvasGroup"
                Layout.fillWidth: true
                implicitHeight: repeatColumn.implicitHeight

                ColumnLayout {
                    id: repeatColumn
                    anchors { left: parent.left; right: parent.right }
                    Caption { key: "[CALENDAR_EVENT_REPEAT_SETTING]" }
                    Flow {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        RadioButton { objectName: "repeatSettingToggle"; value: 0; key: "[CALENDAR_EVENT_REPEAT_NONE]" }
                        RadioButton { objectName: "repeatSettingToggle"; value: 1; key: "[CALENDAR_EVENT_REPEAT_WEEK]" }
                        RadioButton { objectName: "repeatSettingToggle"; value: 2; key: "[CALENDAR_EVENT_REPEAT_MONTH]" }
                        RadioButton { objectName: "repeatSettingToggle"; value: 3; key: "[CALENDAR_EVENT_REPEAT_YEAR]" }
                    }
                }
                Blocker { objectName: "repeatSettingTapBlockerButton" }
            }
            Caption { key: "[CALENDAR_EVENT_DESCRIPTION_SETTING]" }
            TextBox { objectName: "descriptionInputField"; placeholderKey: "[CALENDAR_EVENT_DESCRIPTION_PLACEHOLDER]"; lineLimit: 4; Layout.fillWidth: true }
            Item {
                objectName: "deleteButtonBase"
                Layout.fillWidth: true
                implicitHeight: 110
                visible: false
                Button { objectName: "deleteButton"; key: "[CALENDAR_EVENT_DELETE]"; tone: "berry"; anchors.centerIn: parent }
            }
        }
    }
}
