import QtQuick
import QtQuick.Layouts
import Velmora

// The look of a sheet cell: a tab of the sheet list, lit while it is selected, with the sheet's badge.
Card {
    id: cell

    default property alias content: face.data

    implicitWidth: 250
    implicitHeight: 124
    color: toggle.isOn ? Theme.white : Theme.parchment
    borderColor: toggle.isOn ? Theme.leaf : Theme.sand
    borderWidth: toggle.isOn ? 6 : Theme.thinLine
    Layout.fillWidth: false

    Item { id: face; anchors { fill: parent; margins: 12 } }
    ToggleArea {
        id: toggle
        objectName: "button"
        anchors.fill: parent
        group: cell.parent

        Badge { visible: false }
    }
}
