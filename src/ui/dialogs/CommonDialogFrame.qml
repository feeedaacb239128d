import QtQuick
import Velmora

// The frame of the common dialog and of those that extend it: their children stand under its text.
DialogFrame {
    closable: false
    frameWidth: 940
    buttons: [
        Button { objectName: "closeButton"; tone: "cream" },
        Button { objectName: "okButton" }
    ]

    ScrollColumn {
        visible: message.text !== ""

        Paragraph { id: message; objectName: "contentText"; topPadding: Theme.gap; bottomPadding: Theme.gap }
    }
}
