import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BIRTHDAY_REGISTRATION]"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[DECIDE]" }

    Paragraph { objectName: "japanesePanel"; key: "[BIRTHDAY_DESCRIPTION]" }
    MenuRow { objectName: "yearButton" }
    MenuRow { objectName: "monthButton" }
    MenuRow { objectName: "dayButton" }
    UnpublishAgeChoice { objectName: "unpublishAgePanel" }
    Note { objectName: "japanesePanel"; key: "[BIRTHDAY_REGISTRATION_CAUTIONS]" }
}
