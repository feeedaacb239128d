import QtQuick
import Velmora

// The kinds of equipment that may be given away, fashion above the face, under the section's heading.
Card {
    width: 860
    height: 442

    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 24; key: "[AVATAR_FILTER_TYPE]" }
    Column {
        x: 18
        y: 96
        spacing: 0

        Item {
            objectName: "fashionPartsTypePanelRect"
            width: 824
            height: 164

            Label { x: 8; key: "[AVATAR_FASHION_PARTS]"; size: Theme.smallText; color: Theme.softInk; height: 56 }
            Column { objectName: "fashionPartsTypeTogglePanel"; y: 56 }
            Label { objectName: "noFashionPartsText"; y: 56; height: 108; width: parent.width; centered: true; key: "[NOT_APPLICABLE]"; visible: false }
        }
        Item {
            objectName: "facePartsTypePanelRect"
            width: 824
            height: 164

            Label { x: 8; key: "[AVATAR_FACE_PARTS]"; size: Theme.smallText; color: Theme.softInk; height: 56 }
            Column { objectName: "facePartsTypeTogglePanel"; y: 56 }
            Label { objectName: "noFacePartsText"; y: 56; height: 108; width: parent.width; centered: true; key: "[NOT_APPLICABLE]"; visible: false }
        }
    }
}
