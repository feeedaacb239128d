import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PRESENT_RECEIVE_DIALOG_TITLE]"
    tone: "coral"
    closable: false
    frameHeight: 1300
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "leaf"; implicitWidth: 360 }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: false

        Thumbnail { objectName: "thumbnail"; size: 170 }
        BoxedText { objectName: "contentText"; Layout.fillWidth: true; Layout.preferredHeight: 170 }
    }
    RecyclingList {
        objectName: "list"
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
