import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "InfiniteScrollTest"
    tone: "water"
    closable: false
    frameHeight: 1500
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    RecyclingList {
        objectName: "infiniteScroll"
        inlineItemCount: 4
        linePadding: 12
        enableAnimation: false
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
