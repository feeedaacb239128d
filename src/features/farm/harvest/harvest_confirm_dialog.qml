import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[CONFIRM]"
    tone: "coral"
    buttons: Button { objectName: "okButton"; key: "[HARVEST_ANYWAY]"; icon: "Icon/harvest" }

    Icon { address: "Icon/quest"; size: 170; Layout.alignment: Qt.AlignHCenter }
    Paragraph { objectName: "messageText"; centered: true }
    CheckBox { objectName: "skipToggle"; key: "[HARVEST_CONFIRM_SKIP]"; Layout.alignment: Qt.AlignHCenter }
}
