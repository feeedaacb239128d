import QtQuick
import QtQuick.Layouts
import Velmora

// One figure of the status sheet: a picture, a caption and the number; with a `button`, a tap describes it.
Item {
    id: figure

    property alias button: tap.objectName
    property alias icon: picture.address
    property alias key: caption.key
    // The script finds the number by this name, and a caption it fills itself by the name followed by "Caption".
    property string valueName

    implicitHeight: 56
    Layout.fillWidth: true

    TapArea {
        id: tap
        anchors.fill: parent
        interactable: objectName !== ""

        Card { anchors.fill: parent; color: tap.pressed ? Theme.butter : Theme.white }
        RowLayout {
            anchors { fill: parent; leftMargin: 16; rightMargin: 20 }
            spacing: 14

            Icon { id: picture; objectName: figure.valueName === "heartText" ? "heartImage" : ""; size: 48 }
            Label {
                id: caption
                objectName: figure.valueName + "Caption"
                size: Theme.smallText
                color: Theme.softInk
                Layout.fillWidth: true
            }
            Label { objectName: figure.valueName; text: "0" }
            Icon { address: "Icon/info"; size: 32; opacity: 0.45; visible: tap.objectName !== "" }
        }
    }
}
