import QtQuick
import QtQuick.Layouts
import Velmora

// One choice of a TabBar.
ToggleArea {
    id: tab

    property alias key: label.key
    property alias text: label.text
    property string tone: "leaf"
    // A badge shown at the corner takes room from the caption instead of covering its end.
    readonly property real badgeRoom: {
        for (let i = 0; i < children.length; ++i)
            if (children[i].objectName === "badge" && children[i].visible) return 34
        return 0
    }

    objectName: "tab"
    group: parent
    implicitWidth: 100
    // The bar's row sizes every tab before it is drawn. Made wide until then, the caption is laid out once at its own
    // size, instead of being searched down through font sizes to fit the implicit width that the row then replaces.
    width: 1000
    implicitHeight: 80
    opacity: interactable ? 1 : 0.5
    Layout.fillWidth: true
    Layout.fillHeight: true

    Label {
        id: label
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 + tab.badgeRoom; bottomMargin: 4 }
        size: Theme.smallText + 2
        centered: true
        color: tab.isOn ? Theme.tones[tab.tone].ink : Theme.softInk
    }
}
