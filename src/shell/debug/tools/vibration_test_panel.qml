import QtQuick
import QtQuick.Layouts
import Velmora

RowLayout {
    spacing: Theme.gap
    Layout.fillWidth: true

    Label { objectName: "headingText"; size: Theme.smallText; Layout.fillWidth: true }
    Item {
        objectName: "timeInputBase"
        implicitWidth: 220
        implicitHeight: 90
        Field { objectName: "timeInputField"; anchors.fill: parent }
    }
    Item {
        objectName: "iosListBase"
        implicitWidth: 160
        implicitHeight: 90
        Button { objectName: "iosListButton"; text: "iOS"; small: true; tone: "water" }
    }
}
