import QtQuick
import Velmora

DialogFrame {
    titleKey: "[PAIR_WITHDRAWN_PRESENT_TITLE]"
    tone: "coral"
    frameHeight: 1400

    Paragraph { objectName: "contentText" }
    RecyclingList { objectName: "list" }
}
