import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FASHION_CONTEST_RESULT]"
    tone: "coral"
    frameHeight: 1720

    FashionContestHeader {}
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "singleScrollItem"; anchors { fill: parent; margins: 6 } inlineItemCount: 3; inlineItemPadding: 12; emptyKey: "[FASHION_CONTEST_NO_ENTRY]"; cell: AvatarPanel { width: 262; height: width * 820 / 450 + 96 } }
        RecyclingList { objectName: "pairScrollItem"; anchors { fill: parent; margins: 6 } sideMargin: 140; visible: false; emptyKey: "[FASHION_CONTEST_NO_ENTRY]" }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        Button { objectName: "myPointButton"; key: "[FASHION_CONTEST_MY_POINT]"; tone: "coral"; small: true; Layout.fillWidth: true }
        Button { objectName: "voteHistoryButton"; key: "[FASHION_CONTEST_VOTE_HISTORY]"; tone: "water"; small: true; Layout.fillWidth: true }
    }
    buttons: Button { objectName: "rewardButton"; key: "[FASHION_CONTEST_REWARD]"; tone: "gold"; implicitWidth: 420 }
}
