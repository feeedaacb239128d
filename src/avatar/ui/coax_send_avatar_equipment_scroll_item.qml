import QtQuick
import Velmora

// A gacha box to ask from, by its banner, ringed while it is chosen: one at a time in its list. The badge, at its
// leading corner so that it shows while the banner peeks in, marks what is new in it.
Item {
    id: row

    width: 780
    height: 272

    ToggleArea { id: toggle; objectName: "bannerToggle"; anchors.fill: parent; group: row.parent }
    Picture { objectName: "bannerImage"; anchors { fill: parent; margins: 10 } }
    Panel { anchors.fill: parent; radius: Theme.radius; color: "transparent"; borderColor: toggle.isOn ? Theme.leaf : Theme.outline; borderWidth: toggle.isOn ? 10 : Theme.line }
    Badge { anchors { right: undefined; left: parent.left; top: parent.top; margins: 8 } visible: false }
}
