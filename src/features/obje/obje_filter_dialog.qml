import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[OBJE_FILTER_TITLE]"
    buttons: [
        Button { objectName: "resetButton"; key: "[OBJE_FILTER_RESET]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[OK]" }
    ]

    Heading { key: "[OBJE_FILTER_CATEGORY]" }
    Column { objectName: "categoryPanel"; Layout.fillWidth: true }
    Heading { key: "[OBJE_FILTER_ENHANCE]" }
    Column { objectName: "enhancePanel"; Layout.fillWidth: true }
    Heading { key: "[OBJE_FILTER_LOCK_STATE]" }
    Column { objectName: "lockStatePanel"; Layout.fillWidth: true }
    CheckBox { objectName: "resetFilterToggle" }
}
