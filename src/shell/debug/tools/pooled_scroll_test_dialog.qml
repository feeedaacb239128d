import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "PooledScrollTest"
    tone: "water"
    closable: false
    frameHeight: 1500
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    Scroller { objectName: "scroller" }
}
