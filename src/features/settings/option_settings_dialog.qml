import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: " "

    ScrollColumn {
        objectName: "list"
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
