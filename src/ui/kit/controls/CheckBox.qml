import QtQuick
import QtQuick.Layouts
import Velmora

// A box to tick, with its caption. In a `group` it is drawn as a radio button.
ToggleArea {
    id: toggle

    property alias key: label.key
    property alias text: label.text
    property alias size: label.size

    implicitWidth: box.width + label.implicitWidth + (text ? 18 : 0)
    implicitHeight: 76
    opacity: interactable ? 1 : 0.5
    Layout.maximumWidth: Layout.fillWidth ? Number.POSITIVE_INFINITY : 860

    CheckMark { id: box; anchors.verticalCenter: parent.verticalCenter; isOn: toggle.isOn; isRadio: !!toggle.group }
    Label { id: label; anchors { fill: parent; leftMargin: box.width + 16 } size: Theme.smallText + 2 }
}
