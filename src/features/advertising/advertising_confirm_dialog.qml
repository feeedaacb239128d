import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[ADVERTISING_CONFIRM_TITLE]"
    tone: "water"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[NEXT]" }

    Icon { address: "Icon/news"; size: 220; Layout.alignment: Qt.AlignHCenter }
    Paragraph { key: "[ADVERTISING_CONFIRM_CONTENT]" }
    Note { key: "[ADVERTISING_CONFIRM_NOTE]" }
}
