import QtQuick
import Velmora

DialogFrame {
    titleKey: "[CALENDAR_EVENT_REGISTER_SPECIAL]"
    tone: "coral"
    frameHeight: 1100

    Paragraph { key: "[CALENDAR_EVENT_SELECT_SPECIAL_GUIDE]" }
    RecyclingList { objectName: "list" }
}
