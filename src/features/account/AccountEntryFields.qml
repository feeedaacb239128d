import QtQuick
import QtQuick.Layouts
import Velmora

// The mail address and the password of an account, with a switch that shows the password.
ColumnLayout {
    spacing: Theme.smallGap
    Layout.fillWidth: true

    Heading { key: "[MAIL_ADDRESS]" }
    Field { objectName: "mailField"; placeholderKey: "[MAIL_ADDRESS_PLACEHOLDER]"; inputMethodHints: Qt.ImhEmailCharactersOnly }
    Heading { key: "[PASSWORD]" }
    Field { objectName: "passwordField"; placeholderKey: "[PASSWORD_PLACEHOLDER]"; masked: true }
    CheckBox { objectName: "showPasswordToggle"; key: "[SHOW_PASSWORD]" }
}
