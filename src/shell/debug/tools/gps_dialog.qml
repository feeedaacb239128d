import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "water"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; text: "とじる"; tone: "cream" },
        Button { objectName: "matchingButton"; text: "マッチング"; tone: "coral" },
        Button { objectName: "cancelMatchingButton"; text: "キャンセル"; tone: "berry" }
    ]

    Heading { objectName: "getText"; Layout.alignment: Qt.AlignHCenter }
    Icon { address: "Icon/matching"; size: 180; Layout.alignment: Qt.AlignHCenter }
}
