import QtQuick
import Velmora

// Filters objes by their category: farm, mine, space, special, light.
ListRow {
    implicitHeight: 132

    FilterToggle { value: 1; address: "Icon/obje_category_1" }
    FilterToggle { value: 2; address: "Icon/obje_category_2" }
    FilterToggle { value: 3; address: "Icon/obje_category_3" }
    FilterToggle { value: 4; address: "Icon/obje_category_4" }
    FilterToggle { value: 5; address: "Icon/obje_category_5" }
}
