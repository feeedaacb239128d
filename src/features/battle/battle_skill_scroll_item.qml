import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitHeight: 250

    ObjeCard { objectName: "objeIconItem"; size: 160 }
    ColumnLayout {
        spacing: 4

        RowLayout {
            Label { objectName: "itemName"; Layout.fillWidth: true }
            Label { key: "[BATTLE_SKILL_LEVEL]"; size: Theme.smallText; color: Theme.softInk }
            // Its room is kept: the level comes after the row is laid out, and the name would take it.
            Label {
                objectName: "skillLevelText"
                color: Theme.pine
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: 40
            }
        }
        BoxedText { objectName: "itemDescription"; color: Theme.softInk }
    }
}
