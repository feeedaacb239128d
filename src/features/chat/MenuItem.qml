import QtQuick
import QtQuick.Layouts
import Velmora

// One action of the chat's menu, which a grey cover may hold back; the cover still answers taps.
Item {
    id: item

    property alias buttonName: button.objectName
    property alias grayOutName: cover.objectName
    property alias icon: button.icon
    property alias key: button.key
    property bool greyed: false
    property bool locked: false
    property alias lockName: lock.objectName

    // Seven columns fit across the chat, name plates and all.
    implicitWidth: 128
    implicitHeight: 140

    FeatureButton {
        id: button
        // The name plate reaches past the tile on both sides.
        anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
        size: 120
        tone: "cream"

        Badge { visible: false }
    }
    TapArea {
        id: cover
        anchors.fill: parent
        visible: item.greyed
        z: 2

        Panel { anchors { fill: parent; margins: 4 } radius: Theme.radius; color: Theme.veil }
    }
    Icon {
        id: lock
        anchors { right: parent.right; top: parent.top }
        z: 3
        address: "Icon/lock"
        size: 48
        visible: false
    }
}
