import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SIMULATED_MATCHING_TITLE]"
    tone: "coral"

    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Icon { address: "Icon/close"; size: 110 }
        Icon { address: "Icon/heart"; size: 150 }
        Icon { address: "Icon/star"; size: 110 }
    }
    Paragraph { key: "[SIMULATED_MATCHING_CONTENT_1]" }
    Paragraph { key: "[SIMULATED_MATCHING_CONTENT_2]" }
    Note { key: "[SIMULATED_MATCHING_CONTENT_3]" }
}
