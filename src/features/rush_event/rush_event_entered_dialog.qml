import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[RUSH_EVENT_ENTERED_TITLE]"
    tone: "gold"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[OK]" }

    Icon { address: "Icon/ranking"; size: 240; Layout.alignment: Qt.AlignHCenter }
    Paragraph { key: "[RUSH_EVENT_ENTERED_CONTENT]" }
    Section {
        objectName: "rulesPanel"

        LabeledRow { key: "[RUSH_EVENT_TIME_LIMIT]"; Amount { objectName: "limitedTimesText"; address: "Icon/clock" } }
        Divider {}
        LabeledRow { key: "[RUSH_EVENT_GROUP_SIZE]"; Amount { objectName: "userNumText"; address: "Icon/pair" } }
    }
}
