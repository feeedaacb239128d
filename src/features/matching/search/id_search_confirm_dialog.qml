import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[ID_SEARCH_CONFIRM]"
    tone: "coral"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; key: "[CANCEL]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[PAIR_OFFER]"; tone: "coral"; icon: "IconImage/Property/24" }
    ]

    Thumbnail { objectName: "thumbnailIconButton"; size: 260; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "userNameText"; centered: true }
    Paragraph { key: "[ID_SEARCH_CONFIRM_CONTENT]" }
}
