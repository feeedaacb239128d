import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "water"
    frameHeight: 1500

    WebPage { objectName: "webView"; Layout.fillWidth: true; Layout.fillHeight: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter

        Label { objectName: "periodNameText"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "periodText"; size: Theme.smallText }
    }
    Item {
        objectName: "inductionPanel"
        visible: false
        implicitHeight: 120
        Layout.fillWidth: true

        Button { objectName: "inductionButton"; anchors.centerIn: parent; key: "[LUSKEN_COLLABORATION_START]" }
    }
}
