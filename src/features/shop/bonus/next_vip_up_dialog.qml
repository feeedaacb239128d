import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[NEXT_VIP_UP_TITLE]"
    tone: "gold"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream"; implicitWidth: 420 }

    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        Icon { objectName: "upPanelVipImage"; size: 160 }
        Icon { address: "Icon/arrow_right"; size: 80 }
        Icon { objectName: "vipImage"; size: 200 }
    }
    Heading { objectName: "contentText" }
    Section {
        Paragraph { objectName: "descriptionText" }
    }
    ProgressBar { objectName: "progressBar"; tone: "gold"; implicitHeight: 52; implicitWidth: 865; Layout.fillWidth: false; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "progressRateText"; centered: true; Layout.fillWidth: true }
}
