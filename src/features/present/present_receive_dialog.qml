import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PRESENT_RECEIVE_DIALOG_TITLE]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "leaf"; implicitWidth: 360 }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: false

        Thumbnail { objectName: "thumbnail"; size: 170 }
        BoxedText { objectName: "contentText"; Layout.fillWidth: true; Layout.preferredHeight: 170 }
    }
    // As tall as its rows; a long list scrolls in the tallest frame.
    RecyclingList { objectName: "list"; Layout.preferredHeight: contentHeight }
}
