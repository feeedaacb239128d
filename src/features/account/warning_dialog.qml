import QtQuick
import Velmora

DialogFrame {
    titleKey: "[CAUTION]"
    tone: "berry"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Paragraph { key: "[WARNING_CONTENT]" }
    MenuRow { objectName: "guidelinesButton"; key: "[GUIDELINES]" }
    MenuRow { objectName: "termsButton"; key: "[TERMS_OF_SERVICE]" }
}
