import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[INVITE_SUCCESS]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Icon { address: "Icon/invite"; size: 200 }
    Paragraph { objectName: "contentText"; Layout.fillWidth: true }
}
