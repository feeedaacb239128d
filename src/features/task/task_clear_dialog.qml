import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[TASK_CLEAR]"
    tone: "coral"
    closable: false
    frameHeight: 1180
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Thumbnail { objectName: "thumbnail"; size: 220 }
    Paragraph { objectName: "contentText" }
    RecyclingList { objectName: "list" }
}
