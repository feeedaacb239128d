import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PAIR_WITHDRAWN_TITLE]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 30

        Thumbnail { objectName: "myThumbnailIcon"; size: 180 }
        Icon { address: "Icon/mail"; size: 90 }
        Thumbnail { objectName: "shareUserThumbnailIcon"; size: 180 }
    }
    Paragraph { objectName: "contentText" }
    Section {
        objectName: "messagePanel"

        RowLayout {
            spacing: 16
            Layout.fillWidth: true

            Thumbnail { objectName: "messageShareUserThumbnailIcon"; size: 110; Layout.alignment: Qt.AlignTop }
            Paragraph { objectName: "messageText"; centered: false }
        }
    }
    Button { objectName: "reportButton"; key: "[CONTACT_US]"; small: true; tone: "water"; Layout.alignment: Qt.AlignHCenter }
}
