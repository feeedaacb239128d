import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "デバッグメニュー(Cでとじる)"
    tone: "water"
    closable: false
    frameHeight: 1560
    buttons: [
        Item {
            objectName: "backButtonBase"
            implicitWidth: back.implicitWidth
            implicitHeight: back.implicitHeight
            Button { id: back; objectName: "backButton"; text: "もどる"; tone: "cream"; small: true }
        },
        Button { objectName: "reloadButton"; tone: "water"; small: true },
        Button { objectName: "closeButton"; text: "とじる"; tone: "cream"; small: true }
    ]

    Scroller {
        id: scroller
        contentHeight: panel.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: panel
            objectName: "panelContent"
            width: scroller.width
            spacing: Theme.smallGap
            leftPadding: Math.max(0, (width - 4 * 200 - 3 * spacing) / 2)
        }
    }
}
