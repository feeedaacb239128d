import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[AGE_VERIFICATION]"
    tone: "water"
    buttons: [
        Button { objectName: "detailButton"; key: "[DETAIL]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[AGE_VERIFICATION_START]" }
    ]

    Icon { address: "Icon/verify"; size: 240; Layout.alignment: Qt.AlignHCenter }
    Paragraph { objectName: "descriptionText" }
}
