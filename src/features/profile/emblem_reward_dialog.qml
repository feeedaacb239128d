import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[EMBLEM_REWARD]"
    tone: "gold"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" }

    Picture { objectName: "emblemImage"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 260; Layout.preferredHeight: 260 }
    Paragraph { objectName: "rewardText" }
}
