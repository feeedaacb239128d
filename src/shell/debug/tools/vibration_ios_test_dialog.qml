import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "バイブレーションiOSテスト"
    tone: "water"
    closable: false
    buttons: [
        Button { objectName: "closeButton"; text: "とじる"; tone: "cream" },
        Button { objectName: "okButton"; text: "OK"; tone: "leaf" }
    ]

    Flow {
        objectName: "panel"
        spacing: Theme.smallGap
        leftPadding: Math.max(0, (width - 4 * 200 - 3 * spacing) / 2)
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
    }
}
