import QtQuick
import Velmora

ItemRow {
    buttonKey: "[SHOP_BUY]"
    buttonTone: "gold"
    details: [
        Label { key: "[SHOP_TICKETS_MINE]"; size: Theme.smallText; color: Theme.softInk },
        Label { objectName: "myNumText"; size: Theme.smallText },
        Label { key: "[SHOP_TICKETS_PARTNER]"; size: Theme.smallText; color: Theme.softInk },
        Label { objectName: "shareUserNumText"; size: Theme.smallText }
    ]
}
