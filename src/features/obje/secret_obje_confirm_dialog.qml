import QtQuick
import QtQuick.Layouts
import Velmora

// A word about secret objes, with a way to the secret obje box.
DialogFrame {
    titleKey: "[CONFIRM]"
    buttons: [
        Button { objectName: "secretObjeBoxButton"; key: "[SECRET_OBJE_BOX_TITLE]"; tone: "water" },
        Button { objectName: "okButton"; key: "[OK]" }
    ]

    Paragraph { objectName: "contentText"; key: "[SECRET_OBJE_CONFIRM_CONTENT]" }
}
