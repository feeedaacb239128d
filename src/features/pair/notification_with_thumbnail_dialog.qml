import QtQuick
import Velmora

DialogFrame {
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Thumbnail { objectName: "thumbnail"; size: 260 }
    Paragraph { objectName: "contentText" }
}
