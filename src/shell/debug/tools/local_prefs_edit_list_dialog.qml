import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "water"
    frameHeight: 1400
    buttons: [
        Button { objectName: "deleteButton"; text: "選択を削除"; tone: "berry" },
        Button { objectName: "addButton"; text: "追加"; tone: "leaf" }
    ]

    RecyclingList {
        objectName: "list"
        linePadding: 10
        enableAnimation: false
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
