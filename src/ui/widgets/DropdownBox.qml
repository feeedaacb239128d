import QtQuick
import Velmora

// The place of a Dropdown, the size of one `item`. Its children are the look of the button that shows while nothing is
// selected; only a box that has one lets the selection be cleared.
Item {
    id: box

    default property alias foreground: foregroundButton.data
    readonly property bool usesForegroundItem: foregroundButton.children.length > 0
    property Component item
    property bool opensUp: false
    property bool isOpen: false

    z: isOpen ? 10 : 0
    children: [
        // Reaches over the whole canvas from wherever the box is.
        TapArea { objectName: "backgroundButton"; anchors.centerIn: parent; width: 2160; height: 3840; visible: box.isOpen },
        Item { objectName: "dropdownItemParent"; anchors.fill: parent },
        TapArea { id: foregroundButton; objectName: "foregroundButton"; anchors.fill: parent; visible: false }
    ]
}
