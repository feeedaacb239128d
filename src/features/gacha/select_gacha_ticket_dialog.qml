import QtQuick
import QtQuick.Layouts
import Velmora

// Which ticket to draw with.
DialogFrame {
    titleKey: "[SELECT_GACHA_TICKET]"
    buttons: [
        Button {
            objectName: "buyTicketButton"
            key: "[SELECT_GACHA_TICKET_BUY]"
            tone: "gold"
            implicitWidth: 360

            GrayOut { objectName: "buyTicketButtonGlayOutPanel"; radius: height / 2; visible: false }
        },
        Button {
            objectName: "okButton"
            key: "[SELECT_GACHA_TICKET_USE]"
            implicitWidth: 360

            GrayOut { objectName: "okButtonGlayOutPanel"; radius: height / 2; visible: false }
        }
    ]

    RowLayout {
        Label { key: "[SELECT_GACHA_TICKET_HELD]"; size: Theme.smallText; color: Theme.softInk }
        Amount { objectName: "numText"; address: "IconImage/GachaTicket/1" }
    }
    RecyclingList {
        objectName: "infiniteScroll"
        emptyKey: "[SELECT_GACHA_TICKET_NONE]"
        Layout.preferredHeight: 700
    }
}
