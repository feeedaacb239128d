import QtQuick
import QtQuick.Layouts
import Velmora

// One tick of a FilterScrollItem: a pill with an icon, lit while it is on.
ToggleArea {
    id: toggle

    property alias address: amount.address
    property alias text: amount.text

    objectName: "filterToggle"
    implicitHeight: 88
    Layout.fillWidth: true

    Face { id: face; anchors.fill: parent; tone: toggle.isOn ? "water" : "cream" }
    Amount { id: amount; anchors { centerIn: parent; verticalCenterOffset: -3 } color: face.colors.ink }
}
