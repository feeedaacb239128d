import QtQuick
import Velmora

// The kinds of equipment that may be given away, fashion above the face, under the section's heading.
Card {
    objectName: "partsTypeSection"
    width: 888
    height: 442

    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 24; key: "[AVATAR_FILTER_TYPE]" }
    Column {
        y: 96
        spacing: 0

        Item {
            objectName: "fashionPartsTypePanelRect"
            width: 888
            height: 164

            Label { x: 40; key: "[AVATAR_FASHION_PARTS]"; size: Theme.smallText; color: Theme.softInk; height: 56 }
            Column { objectName: "fashionPartsTypeTogglePanel"; x: 32; y: 56 }
            Label { objectName: "noFashionPartsText"; y: 56; height: 108; width: parent.width; centered: true; key: "[NOT_APPLICABLE]"; visible: false }
        }
        Item {
            objectName: "facePartsTypePanelRect"
            width: 888
            height: 164

            Label { x: 40; key: "[AVATAR_FACE_PARTS]"; size: Theme.smallText; color: Theme.softInk; height: 56 }
            Column { objectName: "facePartsTypeTogglePanel"; x: 32; y: 56 }
            Label { objectName: "noFacePartsText"; y: 56; height: 108; width: parent.width; centered: true; key: "[NOT_APPLICABLE]"; visible: false }
        }
    }
}
