import QtQuick
import QtQuick.Layouts
import Velmora

// A skill of an obje: its name, what it does and its level. A tap explains it.
ListRow {
    implicitWidth: 860
    implicitHeight: 150

    Picture { address: "Icon/sparkle"; Layout.preferredWidth: 84; Layout.preferredHeight: 84 }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true

        Label { objectName: "itemName"; Layout.fillWidth: true }
        BoxedText { objectName: "itemDescription"; color: Theme.softInk; size: Theme.tinyText; Layout.fillWidth: true; Layout.preferredHeight: 60 }
    }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: false

        Label { objectName: "levelText"; key: "[SKILL_LEVEL]"; size: Theme.tinyText; color: Theme.softInk; Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "skillLevelText"; size: Theme.largeText; color: Theme.pine; Layout.alignment: Qt.AlignHCenter }
    }
    overlay: TapArea { objectName: "button"; anchors.fill: parent; visible: false }
}
