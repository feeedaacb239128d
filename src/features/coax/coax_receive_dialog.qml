import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COAX_RECEIVE_TITLE]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "leaf"; implicitWidth: 360 }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: false

        Thumbnail { objectName: "thumbnailIcon"; size: 170 }
        BoxedText { objectName: "receiveMessageText"; key: "[COAX_RECEIVE_TEXT_WAITING]"; Layout.fillWidth: true; Layout.preferredHeight: 170 }
    }
    // As tall as its rows; a long list scrolls in the tallest frame.
    RecyclingList { objectName: "list"; Layout.preferredHeight: contentHeight }
}
