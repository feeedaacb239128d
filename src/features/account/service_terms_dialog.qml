import QtQuick
import Velmora

DialogFrame {
    titleKey: "[TERMS_OF_SERVICE]"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    AgreementBoxes {}
}
