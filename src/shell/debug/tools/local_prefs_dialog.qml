import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "LocalPrefs"
    tone: "water"
    frameHeight: 1560

    RowLayout {
        spacing: Theme.smallGap
        Layout.fillWidth: true
        Field { objectName: "searchField"; Layout.fillWidth: true }
        Button { objectName: "searchButton"; text: "検索"; tone: "water"; small: true }
        Button { objectName: "resetButton"; text: "リセット"; tone: "cream"; small: true }
    }
    RecyclingList {
        objectName: "list"
        linePadding: 10
        enableAnimation: false
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
