import QtQuick
import Velmora

DialogFrame {
    closable: false
    buttons: Button { objectName: "yesButton"; key: "[OK]" }

    Paragraph { objectName: "contentText"; topPadding: Theme.gap; bottomPadding: Theme.gap }
}
