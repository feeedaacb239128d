import QtQuick
import QtQuick.Layouts
import Velmora

// The battle screen over the battle ground: the rival's formation above, the player's below, a bar over every plot,
// and at the end each side's score.
FullScreen {
    id: screen

    TapArea { anchors.fill: parent }

    Repeater { model: 5; BattleFarmItem { objectName: "enemyFarm" + index; x: 100 + index * 180; y: 640 } }
    Repeater { model: 5; BattleFarmItem { objectName: "myFarm" + index; x: 100 + index * 180; y: 1200 } }

    // Each side's formation: its avatar and its cards.
    component FormationPanel: Card {
        id: formation
        property bool isMine: false
        property string side: isMine ? "my" : "enemy"
        width: 1040
        height: 300

        Thumbnail { objectName: formation.side + "Thumbnail"; size: 120; anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter } }
        // Its cards stand in the middle of it, with room above and below for a card that rises towards the field as
        // it plays, or sinks towards it on the rival's side, and is not cut by the list's edge.
        RecyclingList {
            readonly property real cardMove: 50

            objectName: formation.side + "FormationList"
            anchors { left: parent.left; leftMargin: 146; right: parent.right; rightMargin: 10; bottom: parent.bottom; bottomMargin: 10 - cardMove }
            height: 220 + 2 * cardMove
            horizontal: true
            enableAnimation: false
        }
        // No scrolling or tapping of the cards while the battle plays.
        TapArea {
            objectName: formation.side + "FormationTapBlocker"
            anchors { left: parent.left; leftMargin: 146; right: parent.right; bottom: parent.bottom }
            height: 240
        }
    }

    FormationPanel { objectName: "enemyObjePanel"; x: 20; y: 24 }
    // High enough that its move towards the edge for the result still ends on the screen.
    FormationPanel { objectName: "myObjePanel"; isMine: true; x: 20; y: 1556 }

    // Each side's result: win or lose, its total and its score rows.
    component BasePanel: Panel {
        id: base
        property bool isMine: false
        property string side: isMine ? "my" : "enemy"
        width: 1040
        height: 566
        radius: Theme.largeRadius
        color: Qt.alpha(Theme.cream, 0.94)
        borderColor: isMine ? Theme.tones.leaf.edge : Theme.tones.berry.edge
        borderWidth: Theme.line

        Item {
            objectName: base.side + "TotalScorePanel"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
            height: 96

            Panel {
                objectName: base.side + "WinPanel"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 200; height: 78; radius: height / 2
                color: Theme.tones.gold.face; borderColor: Theme.tones.gold.edge; borderWidth: Theme.line
                visible: false
                OutlinedLabel { anchors.centerIn: parent; key: "[BATTLE_WIN]"; size: Theme.bodyText }
            }
            Panel {
                objectName: base.side + "LosePanel"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 200; height: 78; radius: height / 2
                color: Theme.tones.stone.face; borderColor: Theme.tones.stone.edge; borderWidth: Theme.line
                visible: false
                OutlinedLabel { anchors.centerIn: parent; key: "[BATTLE_LOSE]"; size: Theme.bodyText }
            }
            Item {
                anchors { left: parent.left; leftMargin: 220; right: parent.right; top: parent.top; bottom: parent.bottom }
                Panel {
                    objectName: base.side + "TotalPointBar"
                    anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 8 }
                    width: 0; height: 26; radius: height / 2
                    color: base.isMine ? Theme.tones.leaf.top : Theme.tones.berry.top
                    bottomColor: base.isMine ? Theme.tones.leaf.face : Theme.tones.berry.face
                }
                Label {
                    objectName: base.side + "TotalScoreText"
                    anchors { right: parent.right; top: parent.top }
                    size: Theme.largeText
                    color: base.isMine ? Theme.pine : Theme.berry
                }
            }
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            spacing: 6
            Repeater {
                model: 5
                BattleScoreItem {
                    objectName: base.side + "ScoreItem" + index
                    implicitWidth: 1000
                    barColor: base.isMine ? Theme.tones.leaf.face : Theme.tones.berry.face
                }
            }
        }
    }

    BasePanel { objectName: "enemyBasePanel"; x: 20; y: 336 }
    BasePanel { objectName: "myBasePanel"; isMine: true; x: 20; y: 1024 }

    BattleProgressItem { objectName: "progressBarItem"; anchors.horizontalCenter: parent.horizontalCenter; y: 840 }

    Item {
        objectName: "closeButtonBase"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 908
        width: 420
        height: 110
        Button { objectName: "closeButton"; key: "[CLOSE]"; anchors.centerIn: parent }
    }

    Item {
        objectName: "changeSpeedPanel"
        x: 40
        y: 1432
        width: 560
        height: 96

        Item { id: speedGroup }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.smallGap
            OutlinedLabel { key: "[BATTLE_PLAY_SPEED]"; size: Theme.smallText; color: Theme.white; anchors.verticalCenter: parent.verticalCenter }
            ToggleButton { objectName: "speedToggle"; value: 1; group: speedGroup; allowSwitchOff: false; implicitWidth: 150; keyWhenOn: "[BATTLE_SPEED_1]"; keyWhenOff: "[BATTLE_SPEED_1]" }
            ToggleButton { objectName: "speedToggle"; value: 2; group: speedGroup; allowSwitchOff: false; implicitWidth: 150; keyWhenOn: "[BATTLE_SPEED_2]"; keyWhenOff: "[BATTLE_SPEED_2]" }
        }
    }
    Item {
        objectName: "skipButtonBase"
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 1432
        width: 300
        height: 96
        Button { objectName: "skipButton"; key: "[BATTLE_SKIP_SHOW]"; tone: "cream"; icon: "Icon/skip"; small: true; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
}
