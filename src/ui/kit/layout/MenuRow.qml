import QtQuick
import QtQuick.Layouts
import Velmora

// A row that leads somewhere: icon, caption, the present value and an arrow.
TapArea {
    id: button

    property alias icon: picture.address
    property alias key: label.key
    property alias text: label.text
    property alias detail: detailLabel.text

    implicitWidth: 860
    implicitHeight: 116
    opacity: interactable ? 1 : 0.5
    Layout.fillWidth: true

    Card { anchors.fill: parent; color: button.pressed ? Theme.butter : Theme.white }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.radius; rightMargin: 20; bottomMargin: 4 }
        spacing: 18

        Icon { id: picture; size: 72; visible: address !== "" }
        Label { id: label; Layout.fillWidth: true }
        Label { id: detailLabel; size: Theme.smallText; color: Theme.softInk; Layout.maximumWidth: button.width * 0.45 }
        Icon { address: "Icon/arrow_right"; size: 44; opacity: 0.5 }
    }
}
