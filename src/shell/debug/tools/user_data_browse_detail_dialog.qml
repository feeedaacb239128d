import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "ユーザーデータ"
    tone: "water"
    frameHeight: 1500

    RecyclingList {
        objectName: "infiniteScroll"
        linePadding: 8
        enableAnimation: false
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
