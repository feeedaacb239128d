import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BIRTHDAY_REGISTRATION]"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[DECIDE]" }

    Paragraph { objectName: "japanesePanel"; key: "[BIRTHDAY_DESCRIPTION]" }
    MenuRow { objectName: "yearButton"; key: "[YEAR]" }
    MenuRow { objectName: "monthButton"; key: "[MONTH]" }
    MenuRow { objectName: "dayButton"; key: "[DAY_OF_MONTH]" }
    UnpublishAgeChoice { objectName: "unpublishAgePanel" }
    Note { objectName: "japanesePanel"; key: "[BIRTHDAY_REGISTRATION_CAUTIONS]" }
}
