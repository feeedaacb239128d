import QtQuick
import Velmora

DialogFrame {
    titleKey: "[RESIDENCE_COUNTRY]"
    buttons: Button { objectName: "okButton"; key: "[NEXT]" }

    Paragraph { key: "[RESIDENCE_COUNTRY_GUIDE]" }
    ConditionInfoPanel { objectName: "countryConditionInfoPanel" }
}
