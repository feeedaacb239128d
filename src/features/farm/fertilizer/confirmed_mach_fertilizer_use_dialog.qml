import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[USE_MACH_FERTILIZER]"
    buttons: Button {
        objectName: "useButton"
        key: "[USE]"
        GrayOut { objectName: "grayOutPanel"; visible: false; radius: height / 2 }
    }

    Paragraph { objectName: "contentText"; centered: true }
    Section {
        RowLayout {
            spacing: Theme.margin
            IconFrame { objectName: "icon"; size: 200 }
            ColumnLayout {
                spacing: 0
                LabeledRow { key: "[MACH_FERTILIZER_OWNED]"; Label { objectName: "ownedNumText" } }
                LabeledRow { key: "[MACH_FERTILIZER_USED]"; Label { objectName: "useNumText" } }
                LabeledRow { key: "[MACH_FERTILIZER_COST]"; Amount { objectName: "costText"; address: "IconImage/Currency/1" } }
            }
        }
    }
}
