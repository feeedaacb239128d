import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "アイテム一括取得"
    tone: "water"
    closable: false
    frameHeight: 1300
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    Scroller {
        id: scroller
        contentHeight: panel.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: panel
            objectName: "panel"
            width: scroller.width
            spacing: Theme.smallGap
            leftPadding: Math.max(0, (width - 4 * 200 - 3 * spacing) / 2)
        }
    }
}
