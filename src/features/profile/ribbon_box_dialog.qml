import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[RIBBON_BOX]"
    tone: "coral"
    frameHeight: 1680
    buttons: [
        Button { objectName: "resetButton"; key: "[RIBBON_RESET]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[OK]" }
    ]

    ProfileCard { objectName: "profileCard"; showsAnswers: false }
    Note { objectName: "informationText" }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Button { objectName: "orderButton"; small: true; tone: "water"; icon: "Icon/sort"; Layout.fillWidth: true }
        ToggleButton { objectName: "isAscendingOrderToggle"; keyWhenOn: "[RIBBON_ORDER_ASCENDING]"; keyWhenOff: "[RIBBON_ORDER_DESCENDING]" }
    }
    Well {
        Layout.fillHeight: true

        RecyclingList { objectName: "ribbonList"; anchors { fill: parent; margins: 6 } }
        Note { objectName: "emptyRibbonTextPanel"; anchors.centerIn: parent; width: parent.width - 80; key: "[RIBBON_EMPTY]"; visible: false }
    }
}
