import QtQuick
import Velmora

// A couple's two cards, for an AvatarPanelPairScrollItem. Give it a width.
Item {
    implicitWidth: 500
    implicitHeight: own.height

    AvatarPanel { objectName: "leftAvatarPanel"; z: 1; width: own.width; hasGround: false }
    AvatarPanel { id: own; objectName: "rightAvatarPanel"; x: width; width: parent.width / 2; captionReach: width }
}
