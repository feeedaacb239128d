import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "water"
    frameHeight: 1500

    Paragraph { objectName: "contentText" }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Field { objectName: "searchField"; Layout.fillWidth: true }
        Button { objectName: "searchButton"; text: "検索"; tone: "water"; small: true }
    }
    RecyclingList {
        objectName: "list"
        linePadding: 10
        enableAnimation: false
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
