import QtQuick
import QtQuick.Layouts
import Velmora

// A card as tall as the column of its children.
Card {
    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.gap + 4

    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: parent.padding }
        spacing: Theme.smallGap
    }
}
