import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COUPLE_OFFER_EFFECT]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[COUPLE_OFFER_EFFECT_OK]"; tone: "coral" }

    Thumbnail { objectName: "shareUserThumbnail"; size: 240; Layout.alignment: Qt.AlignHCenter }
    Paragraph { objectName: "messageText" }
}
