import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[USER_NAME_CHANGE]"
    buttons: Button { objectName: "okButton"; key: "[CHANGE]" }

    Paragraph { key: "[USER_NAME_CHANGE_CONTENT]" }
    Field { objectName: "nameInputField"; placeholderKey: "[NICKNAME_PLACEHOLDER]" }
    LabeledRow {
        key: "[USER_NAME_CHANGE_COST]"

        Amount { objectName: "costText"; address: "IconImage/Currency/1" }
    }
    Note { key: "[USER_NAME_CHANGE_CAUTION]" }
}
