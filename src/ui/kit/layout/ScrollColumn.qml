import QtQuick
import QtQuick.Layouts
import Velmora

// A column of children that scrolls when it is taller than the room it gets.
Scroller {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        // Cells that a script makes go under this name.
        objectName: view.objectName ? view.objectName + "Content" : ""
        x: 14
        width: view.width - 28
        spacing: Theme.gap
    }
}
