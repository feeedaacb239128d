import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[AGE_VERIFICATION]"
    tone: "water"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Icon { objectName: "resultImage"; size: 200; Layout.alignment: Qt.AlignHCenter }
    Paragraph { objectName: "contentText" }
}
