import QtQuick
import Velmora

// A button that stays on or off, and says which.
ToggleArea {
    id: toggle

    property string keyWhenOn
    property string keyWhenOff

    implicitWidth: 230
    implicitHeight: 84

    Face { id: face; anchors.fill: parent; tone: toggle.isOn ? "leaf" : "cream" }
    Label {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: 8 }
        key: toggle.isOn ? toggle.keyWhenOn : toggle.keyWhenOff
        size: Theme.smallText
        centered: true
        color: face.colors.ink
    }
}
