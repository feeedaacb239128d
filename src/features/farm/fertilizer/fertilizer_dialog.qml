import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FERTILIZER_DIALOG_TITLE]"
    frameHeight: 1480

    TabBar { objectName: "tabBar"; keys: ["[FERTILIZER_TAB_SINGLE]", "[FERTILIZER_TAB_MY_SET]"] }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "singleList"; anchors.fill: parent; cell: ItemRow { iconSize: 180; buttonWidth: 250 } }
        RecyclingList { objectName: "setList"; anchors.fill: parent; visible: false }
    }
    CheckBox { objectName: "useAllToggle"; key: "[FERTILIZER_USE_ALL]"; Layout.alignment: Qt.AlignHCenter }
}
