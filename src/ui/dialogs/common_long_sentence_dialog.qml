import QtQuick
import Velmora

DialogFrame {
    titleKey: "[NOTICE]"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" }

    ScrollColumn {
        Paragraph { objectName: "contentText"; horizontalAlignment: Text.AlignLeft }
    }
}
