import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COAX_PRESENT_ACHIEVE_TITLE]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "leaf"; implicitWidth: 360 }

    Paragraph { key: "[COAX_PRESENT_ACHIEVE_TEXT]" }
    // As tall as its rows; a long list scrolls in the tallest frame.
    RecyclingList { objectName: "list"; Layout.preferredHeight: contentHeight }
}
