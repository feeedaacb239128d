import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[OPTION_SETTINGS]"
    frameHeight: 1600

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            objectName: "row"
            spacing: 0
            Layout.fillWidth: true

            SettingsMenuEntry { name: "systemButton"; icon: "Icon/settings"; key: "[SYSTEM_SETTING]" }
            SettingsMenuEntry { name: "pushNotificationButton"; icon: "Icon/bell"; key: "[NOTIFICATION_SETTING]" }
            SettingsMenuEntry { name: "accountResisterButton"; icon: "Icon/save"; key: "[ACCOUNT_REGISTER]" }
            SettingsMenuEntry {
                objectName: "ageVerificationButtonBase"
                name: "ageVerificationButton"; icon: "Icon/done"; key: "[AGE_VERIFICATION]"
            }
            SettingsMenuEntry {
                objectName: "residenceAreaButtonBase"
                name: "residenceAreaButton"; icon: "Icon/location"; key: "[RESIDENCE_AREA_SETTING]"
            }
            SettingsMenuEntry { name: "changeUserNameButton"; icon: "Icon/edit"; key: "[USER_NAME_CHANGE]" }
            SettingsMenuEntry { name: "matchingSettingButton"; icon: "Icon/heart"; key: "[MATCHING_SETTING]" }
            SettingsMenuEntry { name: "statusButton"; icon: "Icon/list"; key: "[POSSESSION_MONEY_AND_STATUS]" }
            SettingsMenuEntry {
                objectName: "languageButtonBase"
                name: "languageButton"; icon: "Icon/globe"; key: "[LANGUAGE_SETTING_TITLE]"
            }
            SettingsMenuEntry { name: "helpButton"; icon: "Icon/help"; key: "[HELP]" }
            SettingsMenuEntry { name: "contactUsButton"; icon: "Icon/send"; key: "[CONTACT_US]" }
            SettingsMenuEntry { name: "termsOfServiceButton"; icon: "Icon/info"; key: "[TERMS_OF_SERVICE]" }
            SettingsMenuEntry { name: "guidLineButton"; icon: "Icon/info"; key: "[GUIDELINES]" }
            SettingsMenuEntry { name: "privacyPolicyButton"; icon: "Icon/lock"; key: "[PRIVACY_POLICY]" }
            SettingsMenuEntry {
                objectName: "accountDeleteButtonBase"
                name: "accountDeleteButton"; icon: "Icon/trash"; key: "[ACCOUNT_DELETE]"
            }
            SettingsMenuEntry { name: "returnToTitleButton"; icon: "Icon/back"; key: "[RETURN_TO_TITLE]" }
        }
    }
}
