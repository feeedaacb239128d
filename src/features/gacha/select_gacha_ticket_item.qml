import QtQuick
import QtQuick.Layouts
import Velmora

// One held ticket: who gave it, how many, until when. The chosen one is ringed.
ListRow {
    id: row

    implicitHeight: 170

    ToggleArea {
        id: toggle

        objectName: "toggle"
        implicitWidth: 64
        implicitHeight: 64
        allowSwitchOff: false

        Panel { anchors.fill: parent; radius: width / 2; color: Theme.white; borderColor: Theme.outline; borderWidth: Theme.line }
        Panel { anchors { fill: parent; margins: 14 } radius: width / 2; color: Theme.leaf; visible: toggle.isOn }
    }
    TapArea { objectName: "button"; parent: row; anchors.fill: parent; z: 10 }
    Panel {
        parent: row
        anchors { fill: parent; margins: -4 }
        visible: toggle.isOn
        radius: Theme.radius + 4
        color: "transparent"
        borderColor: Theme.leaf
        borderWidth: 8
    }
    ItemIcon { objectName: "iconItem"; size: 130 }
    Thumbnail { objectName: "thumbnailIcon"; size: 110 }
    ColumnLayout {
        spacing: 2

        Label { objectName: "ownerText"; size: Theme.smallText; Layout.fillWidth: true }
        Label { objectName: "endDateText"; size: Theme.tinyText + 2; color: Theme.softInk; Layout.fillWidth: true }
    }
    Amount { objectName: "numText"; address: "IconImage/GachaTicket/1"; Layout.fillWidth: false }
}
