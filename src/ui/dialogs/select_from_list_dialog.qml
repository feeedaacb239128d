import QtQuick
import Velmora

DialogFrame {
    titleKey: "[SELECT]"
    frameWidth: 880
    // Half a row more shows that the list goes on.
    frameHeight: topPadding + footerHeight + Theme.margin + Math.min(list.rowCount, 9.5) * 110
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    RecyclingList {
        id: list

        property int rowCount: 0

        objectName: "choiceList"
        linePadding: 10
        enableAnimation: false
    }
}
