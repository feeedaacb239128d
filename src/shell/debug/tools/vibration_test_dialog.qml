import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "バイブレーション調整"
    tone: "water"
    closable: false
    frameHeight: 1600
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    ScrollColumn { objectName: "panels"; spacing: Theme.smallGap }
}
