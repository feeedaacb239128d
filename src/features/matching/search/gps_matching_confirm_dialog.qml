import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[GPS_MATCHING_CONFIRM]"
    tone: "coral"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; key: "[CANCEL]"; tone: "cream" },
        Button { objectName: "okButton"; key: "[OK]"; tone: "coral" }
    ]

    Paragraph { key: "[GPS_MATCHING_CONFIRM_CONTENT]" }
    AvatarCard {
        objectName: "card"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 420

        TapArea { objectName: "emblemDetailButton"; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 30 } width: 250; height: 260 }
    }
}
