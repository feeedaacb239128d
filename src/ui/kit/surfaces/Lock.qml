import QtQuick
import Velmora

// Makes its parent a lockable part, which the master data names by the parent's `tag`. While locked the part lies
// under this cover, which takes its taps, or is not there at all if the lock `hides` it.
GrayOut {
    property bool hides: false

    objectName: "lockableUI"
    visible: false
    clickable: true

    TapArea { objectName: "lockTap"; anchors.fill: parent }

    Icon { anchors.centerIn: parent; address: "Icon/lock"; size: Math.min(72, parent.height * 0.6) }
}
