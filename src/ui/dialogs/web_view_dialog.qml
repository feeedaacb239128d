import QtQuick
import Velmora

DialogFrame {
    frameHeight: 1560

    WebPage { objectName: "webView" }
}
