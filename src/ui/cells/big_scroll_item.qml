import QtQuick
import Velmora

ItemRow {
    id: row

    property int grade: 0
    // Set with the grade: a row that has no grade shows no stars.
    property bool isGradeShown: false

    iconSize: 240
    details: [
        Icon { objectName: "headerIconImage"; size: 56; visible: address !== "" },
        Row {
            Repeater {
                model: row.isGradeShown ? 5 : 0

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
