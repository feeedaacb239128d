import QtQuick
import Velmora

DialogFrame {
    titleKey: "[PRESENT_RECEIVE_HISTORY]"
    tone: "coral"
    frameHeight: 1500

    RecyclingList { objectName: "list"; emptyKey: "[PRESENT_RECEIVE_HISTORY_EMPTY]" }
}
