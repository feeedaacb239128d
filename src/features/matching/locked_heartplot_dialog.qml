import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[LOCKED_HEARTPLOT_TITLE]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "cream" }

    Paragraph { objectName: "contentText" }
    Section {
        objectName: "shopPanel"
        Layout.fillWidth: true

        Paragraph { key: "[LOCKED_HEARTPLOT_SHOP_GUIDE]" }
        Button { objectName: "shopButton"; key: "[GO_TO_SHOP]"; tone: "gold"; Layout.alignment: Qt.AlignHCenter }
    }
}
