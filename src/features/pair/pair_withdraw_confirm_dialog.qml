import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PAIR_WITHDRAW_CONFIRM_TITLE]"
    tone: "coral"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; key: "[PAIR_WITHDRAW_STAY]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[PAIR_WITHDRAW_LEAVE]"; tone: "berry" }
    ]

    Thumbnail { objectName: "thumbnail"; size: 240 }
    Section {
        objectName: "descriptionPanel"

        Note { key: "[PAIR_WITHDRAW_CONFIRM_DESCRIPTION]" }
    }
    Paragraph { objectName: "confirmMessageText" }
    CheckBox { objectName: "skipToggle"; Layout.alignment: Qt.AlignHCenter }
}
