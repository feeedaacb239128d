import QtQuick
import Velmora

DialogFrame {
    titleKey: "[PROFILE]"
    tone: "coral"
    frameHeight: 1680

    ProfileCard { objectName: "profileCard" }
}
