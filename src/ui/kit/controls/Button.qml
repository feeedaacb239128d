import QtQuick
import QtQuick.Layouts
import Velmora

// A captioned button, with an optional icon before the caption.
TapArea {
    id: button

    property alias key: label.key
    property alias text: label.text
    property alias icon: picture.address
    property string tone: "leaf"
    property bool small: false

    implicitWidth: small ? 230 : 390
    implicitHeight: small ? 84 : 116
    Layout.alignment: Qt.AlignCenter

    Face { id: face; anchors.fill: parent; tone: button.interactable ? button.tone : "stone" }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: button.pressed ? 0 : -4 }
        spacing: 8

        Icon {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            size: button.height * 0.52
            visible: address !== ""
            grey: !button.interactable
        }
        Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - button.height * 0.4 - (picture.address ? picture.size : 0))
            size: button.small ? Theme.smallText : Theme.largeText
            color: face.colors.ink
        }
    }
}
