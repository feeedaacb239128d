import QtQuick
import QtQuick.Layouts
import Velmora

// The boxes that can be revived, by brand.
DialogFrame {
    titleKey: "[GACHA_REVIVAL_BOX_TITLE]"
    frameHeight: 1500

    RecyclingList { objectName: "brandInfiniteScroll"; horizontal: true; Layout.fillHeight: false; Layout.preferredHeight: 160 }
    ToggleButton {
        objectName: "isAscendingOrderToggle"
        keyWhenOn: "[ASCENDING_ORDER]"
        keyWhenOff: "[DESCENDING_ORDER]"
        width: 220
        Layout.alignment: Qt.AlignRight
    }
    RecyclingList { objectName: "gachaBoxInfiniteScroll"; emptyKey: "[GACHA_REVIVAL_NONE]" }
}
