import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "water"
    frameHeight: 1640
    spacing: Theme.smallGap

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Item { Layout.fillWidth: true }
        Button { objectName: "detailButton"; key: "[LUSKEN_COLLABORATION_DETAIL]"; tone: "water"; small: true; implicitWidth: 200 }
    }
    Section {
        objectName: "collaborationPanel"
        Layout.fillWidth: true

        LabeledRow { objectName: "periodNameText"; Label { objectName: "periodText"; size: Theme.smallText } }
        Button { objectName: "collaborationButton"; key: "[LUSKEN_COLLABORATION_START]"; Layout.alignment: Qt.AlignHCenter }
    }
    Section {
        objectName: "retryCollaborationPanel"
        visible: false
        Layout.fillWidth: true

        Label { objectName: "luskenUserIdText"; size: Theme.smallText; Layout.fillWidth: true }
        Button { objectName: "retryCollaborationButton"; key: "[LUSKEN_COLLABORATION_RETRY]"; tone: "cream"; small: true; implicitWidth: 320; Layout.alignment: Qt.AlignHCenter }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "infiniteScroll"; anchors.fill: parent }
        Note { objectName: "noListScrollItem"; anchors.centerIn: parent; key: "[NO_QUESTS_RELEASED]"; visible: false }
    }
}
