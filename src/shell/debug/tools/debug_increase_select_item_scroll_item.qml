import QtQuick
import QtQuick.Layouts
import Velmora

ItemRow {
    iconSize: 110
    overlay: ToggleArea { id: toggle; objectName: "selectToggle"; anchors.fill: parent }
    details: Label { objectName: "idText"; size: Theme.smallText; color: Theme.water }

    CheckMark { isOn: toggle.isOn }
}
