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
    // Kept clear at the right end, where a badge on the corner would cover the caption's last letters.
    property real trailingRoom: 0
    // What of the width the caption leaves free: a margin each side, or at the right the room kept and a hair.
    readonly property real captionRoom: trailingRoom > 0 ? height * 0.2 + trailingRoom + 4 : height * 0.4
    // The width at which the caption reads whole at its smallest, for rows that share out their room.
    readonly property real leastWidth: label.implicitWidth * Math.min(Texts.minimumSize, label.size) / label.size
                                       + captionRoom + (picture.address ? picture.size + 8 : 0)

    implicitWidth: small ? 230 : 390
    implicitHeight: small ? 84 : 116
    Layout.alignment: Qt.AlignCenter

    Face { id: face; anchors.fill: parent; tone: button.interactable ? button.tone : "stone" }
    Row {
        anchors {
            centerIn: parent
            horizontalCenterOffset: (button.height * 0.4 - button.captionRoom) / 2
            verticalCenterOffset: button.pressed ? 0 : -4
        }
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
            width: Math.min(implicitWidth, button.width - button.captionRoom - (picture.address ? picture.size : 0))
            size: button.small ? Theme.smallText : Theme.largeText
            color: face.colors.ink
        }
    }
}
