import QtQuick
import QtQuick.Layouts
import Velmora

// A worn piece: its kind, picture, name, brand and grade, and a link when it has one.
ListRow {
    id: row

    property int grade: 0

    implicitWidth: 540
    implicitHeight: 130

    ItemIcon { objectName: "iconItem"; size: 96 }
    ColumnLayout {
        spacing: 2

        RowLayout {
            Layout.fillHeight: false

            Icon { objectName: "avatarIconImage"; size: 40 }
            Label { objectName: "itemName"; size: Theme.smallText; Layout.fillWidth: true }
        }
        RowLayout {
            spacing: 4
            Layout.fillHeight: false

            Repeater {
                model: 5

                Icon {
                    required property int index

                    size: 28
                    address: index < row.grade ? "Icon/star" : "Icon/star_empty"
                }
            }
            Icon { objectName: "brandImage"; size: 48 }
            Item { Layout.fillWidth: true }
        }
    }
    Icon { objectName: "externalLinkIcon"; size: 44; address: "Icon/share"; visible: false }
    overlay: TapArea { objectName: "button"; anchors.fill: parent }
}
