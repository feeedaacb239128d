import QtQuick
import Velmora

DialogFrame {
    titleKey: "[ITEM_DETAIL]"
    frameWidth: 880

    ScrollColumn {
        ItemDetailCard { objectName: "card" }
    }
}
