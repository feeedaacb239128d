import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "非同期処理 負荷計測 テスト"
    tone: "water"
    closable: false
    frameHeight: 1600
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    GridLayout {
        columns: 2
        rowSpacing: Theme.smallGap
        columnSpacing: Theme.smallGap
        Layout.alignment: Qt.AlignHCenter
        Button { objectName: "startObservableButton"; text: "非同期で999個"; small: true; tone: "water"; implicitWidth: 380 }
        Button { objectName: "startRoutineButton"; text: "1フレーム1個"; small: true; tone: "water"; implicitWidth: 380 }
        Button { objectName: "stopButton"; text: "止める"; small: true; tone: "berry"; implicitWidth: 380 }
        Button { objectName: "clearButton"; text: "消す"; small: true; tone: "cream"; implicitWidth: 380 }
    }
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
