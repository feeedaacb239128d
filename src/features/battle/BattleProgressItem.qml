import QtQuick
import Velmora

// The share of all points of the two sides, counted up after the harvest.
Panel {
    width: 1000
    height: 250
    radius: Theme.largeRadius
    color: Theme.cream
    borderColor: Theme.outline
    borderWidth: Theme.line

    Thumbnail { objectName: "myThumbnailIcon"; size: 104; anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 18 } }
    Thumbnail { objectName: "enemyThumbnailIcon"; size: 104; anchors { right: parent.right; rightMargin: 20; top: parent.top; topMargin: 18 } }
    // Above the bar, which would cover their lower half.
    Label { objectName: "myPercentText"; size: Theme.hugeText; color: Theme.pine; anchors { left: parent.left; leftMargin: 144; top: parent.top; topMargin: 2 } }
    Label { objectName: "enemyPercentText"; size: Theme.hugeText; color: Theme.berry; anchors { right: parent.right; rightMargin: 144; top: parent.top; topMargin: 2 } }
    Panel {
        id: track
        objectName: "progressTrack"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
        width: 771
        height: 94
        radius: Theme.radius
        color: Theme.parchment
        borderColor: Theme.outline
        borderWidth: Theme.thinLine
        clip: true

        Panel {
            objectName: "myTotalPointProgressBar"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: 0
            radius: Theme.radius
            color: Theme.tones.leaf.top
            bottomColor: Theme.tones.leaf.face
        }
        Panel {
            objectName: "enemyTotalPointProgressBar"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: 0
            radius: Theme.radius
            color: Theme.tones.berry.top
            bottomColor: Theme.tones.berry.face
        }
    }
    Label { objectName: "myTotalScorePointText"; size: Theme.smallText; color: Theme.pine; anchors { left: track.left; top: track.bottom; topMargin: 6 } }
    Label { objectName: "enemyTotalScorePointText"; size: Theme.smallText; color: Theme.berry; anchors { right: track.right; top: track.bottom; topMargin: 6 } }
    Item { objectName: "effectParent"; anchors.centerIn: track; width: 1; height: 1 }
}
