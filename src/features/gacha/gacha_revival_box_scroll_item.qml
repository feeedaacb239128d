import QtQuick
import QtQuick.Layouts
import Velmora

// A past box: its banner, name and when it was on sale.
ListRow {
    id: row

    implicitHeight: 250

    TapArea { objectName: "button"; parent: row; anchors.fill: parent; z: 5 }
    Picture { objectName: "gachaBannerImage"; Layout.preferredWidth: 420; Layout.preferredHeight: 200 }
    ColumnLayout {
        spacing: 8

        Label { objectName: "itemName"; Layout.fillWidth: true }
        Chip { objectName: "timeText"; tone: "cream"; size: Theme.tinyText + 2 }
    }
}
