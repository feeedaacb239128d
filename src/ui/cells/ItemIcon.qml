import QtQuick
import QtQuick.Layouts
import Velmora

// The look of an IconItem: a picture on a tile in the colour of its rarity, with its quality and its count.
// Icons that share a `group` are selected one at a time.
Panel {
    id: tile

    property real size: 160
    property alias group: toggle.group
    property bool framed: true
    // A flat face, without the shade at its foot.
    property bool shadowless: false
    // As RarityType: 0 is none.
    property int rarity: 0
    property string quality
    readonly property color rarityColor: Theme.rarityColors[rarity]

    implicitWidth: size
    implicitHeight: size
    radius: width * 0.18
    color: framed ? Theme.white : "transparent"
    bottomColor: !framed ? "transparent" : shadowless ? Theme.white : rarity > 1 ? Qt.tint(Theme.white, Qt.alpha(rarityColor, 0.35)) : Theme.parchment
    borderColor: rarityColor
    borderWidth: !framed ? 0 : rarity > 0 ? 6 : Theme.line
    Layout.alignment: Qt.AlignCenter

    Picture { objectName: "iconImage"; anchors { fill: parent; margins: tile.width * 0.1 } }
    // Most icons have no quality and are never selected, so the quality's chip and the ring of a selected icon are
    // made only while they show.
    Loader {
        anchors { left: parent.left; top: parent.top; margins: -4 }
        active: tile.quality !== ""
        sourceComponent: Chip {
            objectName: "qualityChip"
            text: tile.quality
            size: Math.min(Theme.tinyText + 2, tile.width * 0.18)
            tone: ({ SS: "coral", S: "gold", A: "water", B: "leaf" })[tile.quality] ?? "stone"
        }
    }
    ToggleArea { id: toggle; objectName: "iconToggle" }
    Loader {
        anchors { fill: parent; margins: -5 }
        active: toggle.isOn
        sourceComponent: Panel {
            objectName: "selectedRing"
            radius: tile.radius + 5
            color: "transparent"
            borderColor: Theme.leaf
            borderWidth: 10
        }
    }
    Chip {
        objectName: "iconNumText"
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        width: Math.min(implicitWidth, tile.width - 8)
        size: Math.min(Theme.tinyText + 2, tile.width * 0.2)
        // Shown until an icon hides it; an empty text leaves not even its pill.
        opacity: text === "" ? 0 : 1
        color: Theme.night
    }
    TapArea { objectName: "iconButton"; anchors.fill: parent; visible: false }
}
