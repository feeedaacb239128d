import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[ITEM_DETAIL]"
    frameWidth: 880
    buttons: Button { objectName: "useButton"; key: "[USE]" }

    ScrollColumn {
        ItemDetailCard { objectName: "card" }
        ColumnLayout {
            objectName: "limitTimePanel"

            Amount { objectName: "limitTimeText"; address: "Icon/clock"; Layout.alignment: Qt.AlignHCenter }
            ProgressBar { objectName: "progressBar"; tone: "coral" }
        }
    }
}
