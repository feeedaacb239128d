import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    component Value: Label { objectName: "valueText" }

    titleKey: "[GARDEN_STATUS]"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    TabBar {
        Tab { key: "[TASK_TAB_MY_GARDEN]"; value: 0; isOn: true }
        Tab { key: "[TASK_TAB_HEARTPLOT]"; value: 1; tone: "coral" }
    }
    Section {
        RowLayout {
            Label { objectName: "gpTitleText"; size: Theme.largeText; Layout.fillWidth: true }
            Value { size: Theme.largeText }
        }
    }
    Section {
        LabeledRow { key: "[STATUS_BIG]"; Value {} }
        LabeledRow { key: "[STATUS_FRESH]"; Value {} }
        LabeledRow { key: "[STATUS_HARVEST]"; Value {} }
        LabeledRow { key: "[STATUS_LUCK]"; Value {} }
        Divider {}
        LabeledRow { key: "[STATUS_KNOWLEDGE]"; Value {} }
        LabeledRow { key: "[STATUS_TASK_BONUS]"; Value {} }
    }
}
