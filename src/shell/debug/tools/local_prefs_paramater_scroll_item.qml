import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitHeight: 150
    overlay: TapArea { objectName: "button"; anchors { fill: parent; rightMargin: 200 } }

    Paragraph {
        objectName: "itemName"
        size: Theme.smallText
        centered: false
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 3
        elide: Text.ElideRight
        wrapMode: Text.WrapAnywhere
        Layout.fillWidth: true
    }
    Button { objectName: "deleteButton"; text: "削除"; tone: "berry"; small: true }
}
