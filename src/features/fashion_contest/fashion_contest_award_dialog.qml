import QtQuick
import Velmora

// As tall as its page, up to the screen, with a way to every award.
DialogFrame {
    tone: "gold"

    WebPage { objectName: "webView" }
    buttons: Button { objectName: "awardsPageButton"; key: "[FASHION_CONTEST_AWARDS_PAGE]"; tone: "gold"; implicitWidth: 480 }
}
