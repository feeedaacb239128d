import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[BATTLE_RECEIVE_CRUMB_REWARD_DIALOG_TITLE]"
    tone: "gold"

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        ColumnLayout {
            spacing: Theme.smallGap
            Layout.fillWidth: false

            AvatarPanel { objectName: "avatarPanel"; implicitWidth: 300 }
            Button { objectName: "offerButton"; key: "[PAIR_OFFER]"; tone: "coral"; small: true; Layout.fillWidth: true }
        }
        Paragraph { objectName: "contentText"; Layout.alignment: Qt.AlignTop }
    }
    RecyclingList {
        property int rowCount: 0

        objectName: "infiniteScroll"
        Layout.preferredHeight: Math.max(1, Math.min(rowCount, 3.5)) * 180 - 8
    }
}
