import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BUDDY_OFFER]"
    tone: "coral"
    closable: false
    buttons: [
        Button { objectName: "cancelButton"; key: "[CANCEL]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[OK]"; tone: "coral" }
    ]

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 30

        Thumbnail { objectName: "myThumbnailIcon"; size: 200 }
        Icon { address: "Icon/heart"; size: 90 }
        Thumbnail { objectName: "shareUserThumbnailIcon"; size: 200 }
    }
    Paragraph { objectName: "confirmText" }
    Button { objectName: "accceptDetailButton"; key: "[BUDDY_ACCEPT_DETAIL]"; small: true; tone: "water"; Layout.alignment: Qt.AlignHCenter }
}
