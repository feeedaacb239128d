import QtQuick
import QtQuick.Layouts
import Velmora

// The battle ground as the screen shows it: the rival above, the player below, the share of points between them.
FullScreen {
    Panel {
        anchors.fill: parent
        color: Theme.sky
        bottomColor: Theme.mint
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: 170; bottomMargin: 60 }
        spacing: Theme.smallGap

        Card {
            implicitHeight: 190
            Layout.fillWidth: true

            RowLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap

                Thumbnail { objectName: "enemyThumbnail"; size: 150 }
                ColumnLayout {
                    Label { objectName: "enemyNameText"; size: Theme.largeText; Layout.fillWidth: true }
                    RecyclingList {
                        objectName: "enemyFormationList"
                        horizontal: true
                        enableAnimation: false
                        cell: ItemIcon { size: 96 }
                        Layout.fillWidth: true
                        Layout.fillHeight: false
                        Layout.preferredHeight: 104
                    }
                }
                Label { objectName: "enemyTotalScoreText"; size: Theme.largeText; color: Theme.berry }
            }
        }
        RowLayout {
            spacing: 10
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: false

            Repeater { model: 5; BattleFarmItem { objectName: "enemyFarm" + index } }
        }
        Item {
            implicitHeight: 190
            Layout.fillWidth: true
            Layout.fillHeight: false

            RowLayout {
                objectName: "pointPanel"
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.smallGap
                visible: false

                Label { objectName: "myShareText"; color: Theme.pine; size: Theme.largeText }
                ProgressBar { objectName: "pointBar"; implicitHeight: 56; tone: "leaf"; Layout.fillWidth: true }
                Label { objectName: "enemyShareText"; color: Theme.berry; size: Theme.largeText }
            }
            Panel {
                objectName: "resultRibbon"
                property string tone: "gold"
                anchors.centerIn: parent
                width: 640
                height: 150
                radius: height / 2
                color: Theme.tones[tone].face
                borderColor: Theme.tones[tone].edge
                borderWidth: Theme.line
                visible: false

                OutlinedLabel { objectName: "resultText"; anchors.centerIn: parent; size: 72 }
            }
        }
        RowLayout {
            spacing: 10
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: false

            Repeater { model: 5; BattleFarmItem { objectName: "myFarm" + index } }
        }
        Card {
            implicitHeight: 190
            Layout.fillWidth: true

            RowLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap

                Label { objectName: "myTotalScoreText"; size: Theme.largeText; color: Theme.pine }
                ColumnLayout {
                    Label { objectName: "myNameText"; size: Theme.largeText; Layout.fillWidth: true }
                    RecyclingList {
                        objectName: "myFormationList"
                        horizontal: true
                        enableAnimation: false
                        cell: ItemIcon { size: 96 }
                        Layout.fillWidth: true
                        Layout.fillHeight: false
                        Layout.preferredHeight: 104
                    }
                }
                Thumbnail { objectName: "myThumbnail"; size: 150 }
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            RowLayout {
                objectName: "changeSpeedPanel"
                visible: false
                Label { key: "[BATTLE_PLAY_SPEED]"; size: Theme.smallText }
                ToggleButton { objectName: "speedToggle"; keyWhenOn: "[BATTLE_SPEED_2]"; keyWhenOff: "[BATTLE_SPEED_1]" }
            }
            Item { Layout.fillWidth: true }
            Button { objectName: "skipButton"; key: "[BATTLE_SKIP_SHOW]"; tone: "cream"; icon: "Icon/skip"; small: true; visible: false }
            Button { objectName: "closeButton"; key: "[CLOSE]"; visible: false }
        }
    }
}
