import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "coral"
    frameHeight: 1500
    buttons: Button {
        objectName: "inviteButton"
        key: "[INVITE_BUTTON]"
        tone: "coral"
        icon: "Icon/invite"

        GrayOut { objectName: "inviteButtonGrayoutPanel"; clickable: true; radius: height / 2; visible: false }
    }

    WebPage { objectName: "webView"; Layout.fillWidth: true; Layout.fillHeight: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter

        Label { key: "[INVITE_LEFT]"; size: Theme.smallText; color: Theme.softInk }
        Chip { objectName: "inviteNumText"; tone: "coral"; size: Theme.bodyText }
    }
}
