import QtQuick
import Velmora

DialogFrame {
    titleKey: "[UPDATE_ANNOUNCEMENT]"
    closable: false
    buttons: [
        Button { objectName: "linkButton"; key: "[GO_TO_UPDATE]" },
        Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" }
    ]

    Icon { address: "Icon/sprout"; size: 200 }
    Paragraph { key: "[UPDATE_ANNOUNCEMENT_CONTENT]" }
}
