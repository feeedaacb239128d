import QtQuick
import Velmora

// An icon and a number: a price, a count, a time left.
Row {
    property alias address: icon.address
    property alias key: label.key
    property alias text: label.text
    property alias size: label.size
    property alias color: label.color

    spacing: 8

    Icon { id: icon; size: label.size * 1.4; visible: address !== ""; anchors.verticalCenter: parent.verticalCenter }
    Label { id: label; anchors.verticalCenter: parent.verticalCenter }
}
