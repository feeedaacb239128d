import QtQuick
import QtQuick.Layouts
import Velmora

// A backdrop over the whole screen, with its children in a column at the centre.
TapArea {
    default property alias content: column.data
    property alias backdrop: picture.address

    width: 1080
    height: 1920
    opacity: 0

    Picture { id: picture; anchors.fill: parent; fillMode: Picture.Stretch }
    Picture { anchors { bottom: parent.bottom } address: "Ornament/meadow" }
    ColumnLayout { id: column; anchors { centerIn: parent; verticalCenterOffset: -80 } width: 960; spacing: 48 }
}
