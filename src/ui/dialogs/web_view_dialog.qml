import QtQuick
import Velmora

// As tall as its page, up to the screen.
DialogFrame {
    WebPage { objectName: "webView" }
}
