import QtQuick
import QtQuick.Layouts
import Velmora

// The way into a feature: its picture on a tile, over a name plate that can be read on the garden.
TapArea {
    id: button

    property alias icon: picture.address
    property alias key: label.key
    property alias text: label.text
    property string tone: "cream"
    property real size: 150

    implicitWidth: size
    implicitHeight: size + 12
    opacity: interactable ? 1 : 0.5
    Layout.alignment: Qt.AlignCenter

    Face { x: 6; width: button.width - 12; height: width; radius: width * 0.3; tone: button.tone }
    Icon { id: picture; x: (button.width - width) / 2; y: button.width * 0.08; size: button.width * 0.66 }
    Panel {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: button.width + 8
        height: 40
        visible: label.text !== ""
        radius: height / 2
        color: Theme.ink

        Label {
            id: label
            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
            size: Theme.tinyText + 1
            minimumPixelSize: 18
            centered: true
            color: Theme.cream
        }
    }
}
