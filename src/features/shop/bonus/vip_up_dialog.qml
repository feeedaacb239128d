import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[VIP_UP_TITLE]"
    tone: "gold"
    closable: false
    buttons: [
        Button { objectName: "nextButton"; key: "[NEXT]"; tone: "gold"; implicitWidth: 420 },
        Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream"; implicitWidth: 420 }
    ]
    overlay: Item { objectName: "effectParent"; anchors.centerIn: parent }

    Icon { objectName: "vipImage"; size: 280 }
    Heading { objectName: "contentText" }
    Section {
        Paragraph { objectName: "descriptionText" }
    }
}
