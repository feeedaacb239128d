import QtQuick
import QtQuick.Layouts
import Velmora

// The old boxes whose items are had for royal tokens, by brand.
DialogFrame {
    titleKey: "[ROYAL_TOKEN_BOX_TITLE]"
    frameHeight: 1500

    RecyclingList { objectName: "brandInfiniteScroll"; horizontal: true; Layout.fillHeight: false; Layout.preferredHeight: 160 }
    Item {
        objectName: "noticeButtonPanel"
        Layout.preferredWidth: 220
        Layout.preferredHeight: 84
        Layout.alignment: Qt.AlignLeft

        Button { objectName: "noticeButton"; anchors.fill: parent; key: "[CAUTIONS]"; tone: "cream"; small: true }
    }
    ToggleButton {
        objectName: "isAscendingOrderToggle"
        keyWhenOn: "[ASCENDING_ORDER]"
        keyWhenOff: "[DESCENDING_ORDER]"
        width: 220
        Layout.alignment: Qt.AlignRight
    }
    RecyclingList { objectName: "gachaBoxInfiniteScroll"; emptyKey: "[ROYAL_TOKEN_NONE]" }
}
