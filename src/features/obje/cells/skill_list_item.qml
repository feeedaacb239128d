import QtQuick
import QtQuick.Layouts
import Velmora

// One effect of a skill: what it touches, and by how much at the level shown.
Item {
    width: 800
    height: 74

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Label { objectName: "itemName"; size: Theme.smallText; bold: false; Layout.fillWidth: true }
        Label { objectName: "itemDescription"; size: Theme.bodyText; color: Theme.pine }
    }
}
