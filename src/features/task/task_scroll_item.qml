import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitHeight: 216

    ItemIcon { objectName: "iconItem"; size: 160 }
    ColumnLayout {
        spacing: 2

        Label { objectName: "itemName"; Layout.fillWidth: true }
        BoxedText { objectName: "itemDescription"; color: Theme.softInk }
    }
    ColumnLayout {
        visible: price.text !== ""
        Layout.fillWidth: false

        RowLayout {
            Layout.alignment: Qt.AlignHCenter

            ItemIcon { objectName: "propertyIcon"; size: 72 }
            Label { id: price; objectName: "numToClearText" }
        }
        Button { objectName: "button"; key: "[TASK_DO]"; small: true; implicitWidth: 200 }
    }
}
