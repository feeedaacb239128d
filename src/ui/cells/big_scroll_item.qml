import QtQuick
import Velmora

ItemRow {
    id: row

    property int grade: 0

    iconSize: 240
    details: [
        Icon { objectName: "headerIconImage"; size: 56; visible: address !== "" },
        Row {
            Repeater {
                model: row.grade > 0 ? 5 : 0

                Icon {
                    required property int index

                    size: 40
                    address: index < row.grade ? "Icon/star" : "Icon/star_empty"
                }
            }
        },
        Icon { objectName: "brandImage"; size: 72; visible: address !== "" }
    ]
}
