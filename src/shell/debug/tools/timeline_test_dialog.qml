import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "タイムライン表示"
    tone: "water"
    closable: false
    frameHeight: 1500
    buttons: [
        Button { objectName: "closeButton"; text: "とじる"; tone: "cream" },
        Button { objectName: "getButton"; text: "取得"; tone: "leaf" }
    ]

    Paragraph { objectName: "contentText" }
    RecyclingList {
        objectName: "infiniteScroll"
        linePadding: 8
        enableAnimation: false
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
