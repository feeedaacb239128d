import QtQuick
import QtQuick.Layouts
import Velmora

// A secret obje of the secret obje box: its card, its name once found, and the obje it is a variant of.
ListRow {
    implicitWidth: 880
    implicitHeight: 240

    ObjeCard { objectName: "objeIconItem"; size: 150 }
    ColumnLayout {
        spacing: 4
        Layout.fillWidth: true

        Label { objectName: "itemName"; Layout.fillWidth: true }
        BoxedText { objectName: "itemDescription"; color: Theme.softInk; size: Theme.tinyText; Layout.fillWidth: true; Layout.preferredHeight: 80 }
    }
    overlay: GrayOut { objectName: "grayOutPanel"; visible: false }
}
