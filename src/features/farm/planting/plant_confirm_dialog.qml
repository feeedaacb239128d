import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[CONFIRM]"
    tone: "coral"
    buttons: Button { objectName: "plantButton"; key: "[PLANT_ANYWAY]"; icon: "Icon/sprout" }

    Paragraph { objectName: "requirementText"; centered: true }
    Section {
        spacing: Theme.gap
        Paragraph { objectName: "coupleOfferText"; centered: true }
        Button { objectName: "coupleOfferButton"; key: "[PLANT_CONFIRM_COUPLE_OFFER]"; icon: "Icon/ring"; tone: "coral"; Layout.alignment: Qt.AlignHCenter }
        RowLayout {
            spacing: Theme.gap
            Button { objectName: "acceptDetailButton"; key: "[COUPLE_ACCEPT]"; icon: "Icon/help"; tone: "cream"; small: true; Layout.fillWidth: true }
            Button { objectName: "withdrawDetailButton"; key: "[PAIR_WITHDRAW]"; icon: "Icon/help"; tone: "cream"; small: true; Layout.fillWidth: true }
        }
    }
    Section {
        objectName: "buddyOfferPanel"
        spacing: Theme.gap
        Paragraph { key: "[PLANT_CONFIRM_BUDDY_GUIDE]"; centered: true }
        Button { objectName: "buddyOfferButton"; key: "[PLANT_CONFIRM_BUDDY_OFFER]"; icon: "Icon/pair"; tone: "water"; Layout.alignment: Qt.AlignHCenter }
    }
}
