import QtQuick
import Velmora

TapArea {
    id: day

    property alias text: label.text
    property bool isTargetMonth: true
    property bool isToday: false
    property bool isSelected: false

    implicitWidth: 116
    implicitHeight: 104

    Face { anchors.centerIn: parent; width: 92; height: 92; visible: day.isSelected; lipHeight: 0 }
    Label {
        id: label
        anchors.centerIn: parent
        color: day.isSelected ? Theme.white : day.isToday ? Theme.coral : day.isTargetMonth ? Theme.ink : Theme.faintInk
    }
}
