import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PAIR_WITHDRAWN_REWARD_RECEIVED]"
    tone: "gold"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Paragraph { objectName: "contentText" }
    RecyclingList {
        property int rowCount: 0

        objectName: "infiniteScroll"
        Layout.preferredHeight: Math.max(1, Math.min(rowCount, 3.5)) * 180 - 8
    }
}
