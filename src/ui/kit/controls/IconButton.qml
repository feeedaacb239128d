import QtQuick
import QtQuick.Layouts
import Velmora

// A round button that shows only an icon.
TapArea {
    id: button

    property alias icon: picture.address
    property string tone: "cream"
    property real size: 96

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Face { anchors.fill: parent; tone: button.interactable ? button.tone : "stone" }
    Icon {
        id: picture
        anchors { centerIn: parent; verticalCenterOffset: button.pressed ? 0 : -3 }
        size: button.width * 0.6
        opacity: button.interactable ? 1 : 0.4
    }
}
