import QtQuick
import Velmora

// A button tagged as a tutorial row names what it guides to, away from the blocked edges.
Item {
    anchors.fill: parent

    TapArea {
        objectName: "guidedButton"
        property string tag: "tutorialSampleButton"
        x: 340; y: 900; width: 400; height: 160

        Panel { anchors.fill: parent; radius: 60; color: "#79bd5a" }
    }
}
