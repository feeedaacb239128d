import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[LOGIN_TO_CONTINUE]"
    buttons: Button {
        objectName: "nextButton"
        key: "[NEXT]"

        GrayOut { objectName: "nextGrayOut"; radius: height / 2 }
    }

    Paragraph { key: "[LOGIN_TO_CONTINUE_CONTENT]" }
    AccountEntryFields { objectName: "entries" }
}
