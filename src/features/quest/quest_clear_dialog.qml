import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[QUEST_CLEAR]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Thumbnail { objectName: "thumbnail"; size: 220 }
    Paragraph { objectName: "contentText" }
    RecyclingList {
        property int rowCount: 0

        objectName: "list"
        // Half a row more shows that the list goes on.
        Layout.preferredHeight: Math.min(rowCount, 3.5) * 324 - 16
    }
}
