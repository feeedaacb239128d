import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "素材確認"
    tone: "water"
    closable: false
    frameHeight: 1500
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    RecyclingList {
        objectName: "infiniteScroll"
        linePadding: 10
        enableAnimation: false
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
