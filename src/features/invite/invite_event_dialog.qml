import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[INVITE_EVENT]"
    tone: "coral"
    frameHeight: 1300
    tag: "InviteEventDialog"

    Paragraph { key: "[INVITE_EVENT_GUIDE]"; Layout.fillWidth: true }
    RecyclingList { objectName: "infiniteScroll"; emptyKey: "[INVITE_EVENT_NONE]"; Layout.fillWidth: true; Layout.fillHeight: true }
}
