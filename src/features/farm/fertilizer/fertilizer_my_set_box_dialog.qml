import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FERTILIZER_MY_SET_EDIT]"
    frameHeight: 1480
    buttons: Button { objectName: "okButton"; key: "[DECIDE]" }

    Note { key: "[FERTILIZER_MY_SET_GUIDE]" }
    RecyclingList { objectName: "list"; Layout.fillHeight: true }
}
