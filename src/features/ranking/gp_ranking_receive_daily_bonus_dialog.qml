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
    // As tall as the card shown, so that the reward below never covers its foot.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: pair.visible ? pair.height : single.height

        AvatarPanel { id: single; objectName: "avatarPanel"; anchors.horizontalCenter: parent.horizontalCenter; width: 340 }
        AvatarPanelPair { id: pair; objectName: "avatarPanelPair"; anchors.horizontalCenter: parent.horizontalCenter; width: 600; visible: false }
    }
    RecyclingList { objectName: "infiniteScroll"; Layout.fillWidth: true; Layout.preferredHeight: 360 }
}
