import QtQuick
import Velmora

TapArea {
    id: row

    property alias text: label.text
    property bool isOn: false
    property bool isRadio: false

    width: 760
    height: 100

    Card { anchors.fill: parent; color: row.isOn ? Theme.mint : Theme.white; borderColor: row.isOn ? Theme.leaf : Theme.sand; lipHeight: 0 }
    CheckMark { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; isOn: row.isOn; isRadio: row.isRadio }
    BoxedText { id: label; anchors { fill: parent; leftMargin: 108; rightMargin: Theme.gap } size: Theme.bodyText; bold: true }
}
