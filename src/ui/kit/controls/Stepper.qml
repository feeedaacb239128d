import QtQuick
import QtQuick.Layouts
import Velmora

// A quantity between a minus and a plus button.
RowLayout {
    spacing: Theme.gap
    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false

    IconButton { objectName: "minusButton"; icon: "Icon/minus" }
    Well {
        implicitWidth: 260
        implicitHeight: 96

        Label {
            objectName: "numText"
            anchors { fill: parent; margins: Theme.smallGap }
            size: Theme.titleText
            centered: true
        }
    }
    IconButton { objectName: "plusButton"; icon: "Icon/plus_white"; tone: "leaf" }
}
