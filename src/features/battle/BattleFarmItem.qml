import QtQuick
import Velmora

// Hovers over one plot of the battle ground: the bar the objes fill, and the points each fill brings.
Item {
    width: 200
    height: 110

    Item {
        objectName: "scoreTextBase"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: progressBarPanel.top; bottomMargin: 2 }
        width: parent.width
        height: 52

        OutlinedLabel { objectName: "scoreText"; anchors.centerIn: parent; size: Theme.bodyText; color: Theme.butter }
    }
    Panel {
        id: progressBarPanel
        objectName: "progressBarPanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 199
        height: 30
        radius: height / 2
        color: Theme.parchment
        borderColor: Theme.outline
        borderWidth: Theme.thinLine
        visible: false

        // The leading bar runs ahead; the main one follows it.
        Panel {
            objectName: "preProgressBar"
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 0
            height: 18
            radius: height / 2
            color: Theme.butter
        }
        Panel {
            objectName: "mainProgressBar"
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 0
            height: 18
            radius: height / 2
            color: Theme.tones.leaf.top
            bottomColor: Theme.tones.leaf.face
        }
    }
}
