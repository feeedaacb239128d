import QtQuick
import Velmora

// A gacha box to ask from, by its banner at its own size, ringed while it is chosen: one at a time in its list. The
// badge, at the banner's leading corner so that it shows while the banner peeks in, marks what is new in it.
Item {
    id: row

    // The banners are drawn 384 by 183; the ring takes 10 on each side.
    width: 404
    height: 203

    Item {
        id: frame

        anchors.fill: parent

        ToggleArea { id: toggle; objectName: "bannerToggle"; anchors.fill: parent; group: row.parent }
        Picture { id: banner; objectName: "bannerImage"; anchors.centerIn: parent }
        Panel { anchors.fill: parent; radius: Theme.radius; color: "transparent"; borderColor: toggle.isOn ? Theme.leaf : Theme.outline; borderWidth: toggle.isOn ? 10 : Theme.line }
        Badge { anchors { right: undefined; left: parent.left; top: parent.top; margins: 8 } visible: false }
    }
}
