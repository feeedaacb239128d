import QtQuick
import QtQuick.Layouts
import Velmora

// Ten plain rows in the usual frame: what any dialog costs at least.
DialogFrame {
    titleKey: "[NOTICE]"
    frameHeight: 1480

    Repeater {
        model: 10

        ListRow {
            implicitHeight: 110

            IconFrame { address: "Icon/harvest" }
            Label { text: "Row " + (index + 1); Layout.fillWidth: true }
        }
    }
}
