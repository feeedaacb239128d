import QtQuick
import Velmora

// A couple's two cards, for an AvatarPanelPairScrollItem. Give it a width.
Item {
    implicitWidth: 500
    implicitHeight: partner.height

    AvatarPanel { id: partner; objectName: "leftAvatarPanel"; width: parent.width / 2 }
    AvatarPanel { objectName: "rightAvatarPanel"; x: width; width: partner.width; captionReach: width }
}
