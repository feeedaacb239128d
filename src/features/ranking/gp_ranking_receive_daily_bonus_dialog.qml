import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[GP_RANKING_RECEIVE_DAILY_BONUS_TITLE]"
    tone: "gold"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" },
        Button { objectName: "offerButton"; key: "[PAIR_OFFER]"; tone: "coral"; icon: "Icon/matching"; visible: false }
    ]

    Paragraph { objectName: "contentText"; Layout.fillWidth: true }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 520

        AvatarPanel { objectName: "avatarPanel"; anchors.horizontalCenter: parent.horizontalCenter; width: 340 }
        AvatarPanelPair { objectName: "avatarPanelPair"; anchors.horizontalCenter: parent.horizontalCenter; width: 600; visible: false }
    }
    RecyclingList { objectName: "infiniteScroll"; Layout.fillWidth: true; Layout.preferredHeight: 360 }
}
