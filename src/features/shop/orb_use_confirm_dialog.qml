import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: " "
    buttons: Button { objectName: "acceptButton"; tone: "gold"; icon: "IconImage/Currency/1" }

    Paragraph { objectName: "contentText" }
    LabeledRow {
        key: "[REQUIRED_ORB]"

        Amount { objectName: "orbText"; address: "IconImage/Currency/1" }
    }
}
