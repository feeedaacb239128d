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

    implicitWidth: 136
    implicitHeight: 140

    FeatureButton {
        id: button
        anchors.fill: parent
        size: 128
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
