import QtQuick
import Velmora

// The kinds of equipment that may be given away, fashion above the face.
Card {
    width: 888
    height: 442

    Column {
        anchors { fill: parent; margins: 18 }
        spacing: 0

        Item {
            objectName: "fashionPartsTypePanelRect"
            width: 852
            height: 164

            Label { x: 8; key: "[AVATAR_FASHION_PARTS]"; size: Theme.smallText; color: Theme.softInk; height: 56 }
            Column { objectName: "fashionPartsTypeTogglePanel"; y: 56 }
            Label { objectName: "noFashionPartsText"; y: 56; height: 108; width: parent.width; centered: true; key: "[NOT_APPLICABLE]"; visible: false }
        }
        Item {
            objectName: "facePartsTypePanelRect"
            width: 852
            height: 164

            Label { x: 8; key: "[AVATAR_FACE_PARTS]"; size: Theme.smallText; color: Theme.softInk; height: 56 }
            Column { objectName: "facePartsTypeTogglePanel"; y: 56 }
            Label { objectName: "noFacePartsText"; y: 56; height: 108; width: parent.width; centered: true; key: "[NOT_APPLICABLE]"; visible: false }
        }
    }
}
