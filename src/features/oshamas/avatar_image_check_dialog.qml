import QtQuick
import QtQuick.Layouts
import Velmora

// An outfit at full size, and the partner's beside it for a pair.
DialogFrame {
    titleKey: "[OSHAMAS_AVATAR_CHECK]"
    tone: "coral"

    Row {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        AvatarPanel { objectName: "userAvatarPanel"; width: 400 }
        AvatarPanel { objectName: "shareUserAvatarPanel"; width: 400 }
    }
}
