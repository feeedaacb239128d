import QtQuick
import QtQuick.Layouts
import Velmora

ItemRow {
    iconSize: 110
    overlay: ToggleArea { id: toggle; objectName: "selectToggle"; anchors.fill: parent }
    details: Chip { objectName: "idText"; tone: "water" }

    CheckMark { isOn: toggle.isOn }
}
