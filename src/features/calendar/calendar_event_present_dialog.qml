import QtQuick
import Velmora

DialogFrame {
    titleKey: "[CALENDAR_EVENT_PRESENT]"
    tone: "coral"
    frameHeight: 1400

    Paragraph { objectName: "contentText" }
    RecyclingList { objectName: "list"; emptyKey: "[CALENDAR_EVENT_PRESENT_EMPTY]" }
}
