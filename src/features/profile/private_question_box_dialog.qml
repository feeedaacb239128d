import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PROFILE]"
    tone: "coral"
    frameHeight: 1680

    TabBar {
        objectName: "tabPanel"
        tone: "coral"

        Tab { key: "[PROFILE]"; value: 0; isOn: true; tone: "coral" }
        Tab { key: "[PRIVATE_QUESTION]"; value: 1; tone: "coral" }
    }
    ProfileCard {
        objectName: "profileCard"

        footer: Button { objectName: "ribbonBoxButton"; key: "[RIBBON_BOX]"; small: true; tone: "gold"; icon: "Icon/medal"; Layout.fillWidth: true; visible: false }
    }
    ColumnLayout {
        objectName: "questionPanel"
        spacing: Theme.gap
        visible: false

        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignHCenter

            Thumbnail { objectName: "myThumbnailIcon"; size: 120 }
            Icon { address: "Icon/heart"; size: 56 }
            Thumbnail { objectName: "shareUserThumbnailIcon"; size: 120 }
            Icon { objectName: "ageVerificationImage"; address: "Icon/verify"; size: 64; visible: false }
        }
        RecyclingList { objectName: "privateQuestionList"; emptyKey: "[PRIVATE_QUESTION_NOT_EXITS]" }
    }
}
