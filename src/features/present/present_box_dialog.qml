import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PRESENT_BOX]"
    tone: "coral"
    frameHeight: 1700
    buttons: [
        Button { objectName: "receiveHistoryButton"; key: "[PRESENT_RECEIVE_HISTORY]"; tone: "water"; icon: "Icon/list" },
        Item {
            implicitWidth: all.implicitWidth
            implicitHeight: all.implicitHeight

            Button { id: all; objectName: "receiveAllButton"; key: "[RECEIVE_ALL]"; tone: "leaf" }
            GrayOut { objectName: "receiveAllButtonGlayOutPanel"; radius: height / 2; visible: false }
        }
    ]

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Label { key: "[PRESENT_BOX_RECEIVABLE]"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "receivablePresentNumText"; Layout.fillWidth: true }
        ToggleButton { objectName: "isAscendingOrderToggle"; keyWhenOn: "[ASCENDING_ORDER]"; keyWhenOff: "[DESCENDING_ORDER]" }
    }
    RecyclingList { objectName: "list"; emptyKey: "[NO_PRESENT_BOX]"; Layout.fillWidth: true; Layout.fillHeight: true }
}
