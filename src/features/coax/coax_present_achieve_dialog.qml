import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COAX_PRESENT_ACHIEVE_TITLE]"
    tone: "coral"
    closable: false
    frameHeight: 1300
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "leaf"; implicitWidth: 360 }

    Paragraph { key: "[COAX_PRESENT_ACHIEVE_TEXT]" }
    RecyclingList { objectName: "list"; Layout.fillWidth: true; Layout.fillHeight: true }
}
