import QtQuick
import QtQuick.Layouts
import Velmora

// A new obje has come to the garden: its card and what it is good for.
DialogFrame {
    titleKey: "[OBJE_OPEN_TITLE]"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    ObjeCard { objectName: "objeIconItem"; size: 320; Layout.alignment: Qt.AlignHCenter }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter

        Picture { objectName: "categoryImage"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
        Label { objectName: "nameText"; size: Theme.largeText }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter

        Label { key: "[OBJE_STATUS_TOTAL]"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "totalText"; size: Theme.largeText; color: Theme.pine }
    }
    Well {
        Layout.fillWidth: true
        implicitHeight: 150

        GridLayout {
            anchors { fill: parent; margins: Theme.smallGap }
            columns: 4
            rowSpacing: 0

            Label { key: "[OBJE_STATUS_BIG]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
            Label { key: "[OBJE_STATUS_FRESH]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
            Label { key: "[OBJE_STATUS_HARVEST]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
            Label { key: "[OBJE_STATUS_LUCK]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "bigText"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "freshText"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "harvestText"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "luckText"; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
