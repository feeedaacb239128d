import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COAX_RECEIVE_TITLE]"
    tone: "coral"
    closable: false
    frameHeight: 1300
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "leaf"; implicitWidth: 360 }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: false

        Thumbnail { objectName: "thumbnailIcon"; size: 170 }
        BoxedText { objectName: "receiveMessageText"; key: "[COAX_RECEIVE_TEXT_WAITING]"; Layout.fillWidth: true; Layout.preferredHeight: 170 }
    }
    RecyclingList { objectName: "list"; Layout.fillWidth: true; Layout.fillHeight: true }
}
