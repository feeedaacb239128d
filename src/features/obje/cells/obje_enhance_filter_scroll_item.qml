import QtQuick
import Velmora

// Filters objes by the step they can take now.
ListRow {
    implicitHeight: 132

    FilterToggle { value: 1; text: Texts.get("[OBJE_FILTER_LEVEL_UP]") }
    FilterToggle { value: 2; text: Texts.get("[OBJE_FILTER_RANK_UP]") }
    FilterToggle { value: 3; text: Texts.get("[OBJE_FILTER_GRADE_UP]") }
    FilterToggle { value: 4; text: Texts.get("[OBJE_FILTER_BUILD_UP]") }
}
