import QtQuick
import QtQuick.Layouts
import Velmora

// A new achievement pack is on sale.
DialogFrame {
    tone: "gold"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream"; implicitWidth: 330 },
        Item {
            objectName: "shopButtonPanel"
            implicitWidth: 330
            implicitHeight: 116

            Button { objectName: "shopButton"; anchors.fill: parent; key: "[ACHIEVEMENT_PACK_TO_SHOP]"; icon: "Icon/shop"; tone: "gold" }
        }
    ]

    Picture { objectName: "bannerImage"; Layout.preferredWidth: 840; Layout.preferredHeight: 400; Layout.alignment: Qt.AlignHCenter }
    Paragraph { objectName: "contentText" }
}
