import QtQuick
import QtQuick.Layouts
import Velmora

ItemRow {
    buttonKey: "[PRESENT]"
    buttonTone: "coral"
    buttonWidth: 270
    details: [
        Label { objectName: "gradeText"; key: "[GRADE]"; size: Theme.tinyText; color: Theme.softInk },
        Label { objectName: "initialGradeText"; key: "[INITIAL_GRADE]"; size: Theme.tinyText; color: Theme.softInk; visible: false },
        Row {
            spacing: 2
            Repeater {
                model: 5
                Picture { objectName: "gradeImage"; width: 34; height: 34; address: "Icon/star_empty" }
            }
        }
    ]
    overlay: [
        // On the picture's lower edge, clear of the grade and of the button.
        Chip {
            objectName: "sentBadge"
            key: "[PRESENT_SENT]"
            tone: "coral"
            visible: false
            x: Math.max(12, 20 + (160 - width) / 2)
            anchors { bottom: parent.bottom; bottomMargin: 8 }
        },
        GrayOut { objectName: "presentButtonGrayOutPanel"; key: "[PRESENT_LIMIT_REACHED]"; visible: false },
        GrayOut { objectName: "lockedPanel"; key: "[ITEM_IS_LOCKED]"; visible: false }
    ]
}
