import QtQuick
import QtQuick.Layouts
import Velmora

ItemRow {
    showsDescription: false
    details: [
        Row {
            spacing: 2
            Repeater {
                model: 5
                Picture { objectName: "gradeImage"; width: 34; height: 34; address: "Icon/star_empty" }
            }
        },
        Label { objectName: "timeText"; size: Theme.smallText; color: Theme.softInk }
    ]
}
