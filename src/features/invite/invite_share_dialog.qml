import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[INVITE_SHARE]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" }

    Paragraph { key: "[INVITE_SHARE_GUIDE]"; Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Button { objectName: "copyButton"; key: "[INVITE_COPY_LINK]"; tone: "water"; small: true; implicitWidth: 330 }
        Button { objectName: "shareButton"; key: "[INVITE_SHARE_LINK]"; tone: "coral"; small: true; implicitWidth: 330 }
    }
}
