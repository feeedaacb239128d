import QtQuick
import Velmora

// The grey layer with the balloon, and the blockers that keep taps away from what the step does not want touched.
Item {
    id: screen

    anchors.fill: parent

    TapArea { objectName: "tapBlocker"; anchors.fill: parent; visible: false }
    TapArea {
        objectName: "headerBlocker"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 260
        visible: false
    }
    TapArea {
        objectName: "footerBlocker"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 172
        visible: false
    }
    // The buttons at the sides of the garden: their blockers slide away with them.
    Item {
        objectName: "upperUIBlocker"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 260 }
        height: 860
        visible: false

        TapArea { objectName: "headerLeftUIBlockerRect"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 220 }
        TapArea { objectName: "headerRightUIBlockerRect"; anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 220 }
    }
    Item {
        objectName: "lowerUIBlocker"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 172 }
        height: 640
        visible: false

        TapArea { objectName: "bottomLeftUIBlockerRect"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 220 }
        TapArea { objectName: "bottomRightUIBlockerRect"; anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 260 }
    }
    // The grey-out leaves a window over what an unmask highlights.
    Item {
        objectName: "grayoutPanelCanvas"
        anchors.fill: parent
        visible: false

        Item { id: veilHole; objectName: "veilHole"; width: 0; height: 0 }
        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top; bottom: veilHole.top } color: Theme.veil }
        Rectangle { anchors { left: parent.left; right: parent.right; top: veilHole.bottom; bottom: parent.bottom } color: Theme.veil }
        Rectangle { anchors { left: parent.left; right: veilHole.left; top: veilHole.top; bottom: veilHole.bottom } color: Theme.veil }
        Rectangle { anchors { left: veilHole.right; right: parent.right; top: veilHole.top; bottom: veilHole.bottom } color: Theme.veil }
        TapArea { anchors.fill: parent }
    }
    Item { objectName: "unmaskParent"; anchors.fill: parent }
    // Over a guided button: everything around it takes taps, and the dummy over the button passes its tap on.
    Item {
        objectName: "tapGuide"
        anchors.fill: parent
        visible: false

        TapArea {
            id: dummyButton
            objectName: "dummyButton"
            width: 0
            height: 0

            Picture {
                objectName: "tapGuideGlow"
                anchors { fill: parent; margins: -22 }
                address: "Tutorial/Glow"
                fillMode: Picture.Stretch
            }
        }
        TapArea { anchors { left: parent.left; right: parent.right; top: parent.top; bottom: dummyButton.top } }
        TapArea { anchors { left: parent.left; right: parent.right; top: dummyButton.bottom; bottom: parent.bottom } }
        TapArea { anchors { left: parent.left; right: dummyButton.left; top: dummyButton.top; bottom: dummyButton.bottom } }
        TapArea { anchors { left: dummyButton.right; right: parent.right; top: dummyButton.top; bottom: dummyButton.bottom } }
        // Below the button, pointing up; or above it, pointing down.
        Picture {
            objectName: "tapGuideFingerLower"
            anchors { horizontalCenter: dummyButton.horizontalCenter; top: dummyButton.bottom; topMargin: -24 }
            width: 150
            height: 150
            address: "Tutorial/FingerUp"
            visible: false
        }
        Picture {
            objectName: "tapGuideFingerUpper"
            anchors { horizontalCenter: dummyButton.horizontalCenter; bottom: dummyButton.top; bottomMargin: -24 }
            width: 150
            height: 150
            address: "Tutorial/FingerDown"
            visible: false
        }
    }
    Item {
        objectName: "messagePanelCanvas"
        anchors.fill: parent
        visible: false

        // Where the balloon may stand, by the row's position: low, in the middle, high.
        Item { objectName: "balloonAnchor"; x: 60; y: parent.height - 300 - height; width: 960; height: 300 }
        Item { objectName: "balloonAnchor"; x: 60; y: (parent.height - height) / 2; width: 960; height: 300 }
        Item { objectName: "balloonAnchor"; x: 60; y: 330; width: 960; height: 300 }
        Item {
            id: balloonSlot
            objectName: "balloonSlot"
            x: 60
            y: parent.height - 300 - height
            width: 960
            height: 300

            // Who speaks: a mark on a round face, over the balloon's corner.
            Face {
                anchors { left: parent.left; bottom: parent.top; leftMargin: 30; bottomMargin: -30 }
                z: 1
                width: 120
                height: 120
                tone: "gold"

                Icon { anchors.centerIn: parent; address: "Icon/help"; size: 76 }
            }
            TutorialBalloon { objectName: "tutorialBalloon"; anchors.fill: parent }
        }
    }
}
