import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FASHION_CONTEST_VOTE_HISTORY]"
    tone: "water"
    frameHeight: 1600

    TabBar {
        tone: "water"
        Layout.fillWidth: true

        Tab { key: "[FASHION_CONTEST_VOTED_BY_ME]"; value: 0; tone: "water"; isOn: true }
        Tab { key: "[FASHION_CONTEST_VOTED_FOR_ME]"; value: 1; tone: "water" }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "singleScrollItem"; anchors { fill: parent; margins: 6 } inlineItemCount: 3; inlineItemPadding: 12; emptyKey: "[USER_NOT_FOUND_2]"; cell: AvatarPanel { width: 262; height: width * 820 / 450 + 96 } }
        RecyclingList { objectName: "pairScrollItem"; anchors { fill: parent; margins: 6 } sideMargin: 140; visible: false; emptyKey: "[USER_NOT_FOUND_2]" }
    }
}
