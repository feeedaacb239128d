import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BUDDY]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Thumbnail { objectName: "thumbnailIconButton"; size: 240; Layout.alignment: Qt.AlignHCenter }
    Paragraph { objectName: "contentText" }
}
