import QtQuick
import Velmora

ItemRow {
    iconSize: 130
    overlay: ToggleArea { id: toggle; objectName: "toggle"; anchors.fill: parent }

    CheckMark { isOn: toggle.isOn }
}
