import QtQuick
import Velmora

// A button on a side panel of the garden screen. With a `tag` it stays away until the player has unlocked it.
FeatureButton {
    property string tag

    size: 132

    Badge { visible: false; anchors.margins: -4 }
    Lock { hides: true }
}
