import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BUY_GACHA_TICKET_TITLE]"
    tone: "gold"
    closable: false
    buttons: [
        Button { objectName: "cancelButton"; key: "[CANCEL]"; tone: "cream"; implicitWidth: 360 },
        Button { objectName: "presentButton"; key: "[BUY_GACHA_TICKET_PRESENT]"; tone: "gold"; implicitWidth: 360 }
    ]

    RowLayout {
        spacing: Theme.gap

        Thumbnail { objectName: "thumbnailIcon"; size: 200 }
        Paragraph { objectName: "confirmText"; Layout.fillWidth: true }
    }
    RecyclingList {
        objectName: "list"
        enableAnimation: false
        Layout.preferredHeight: 220
    }
}
