import QtQuick
import Velmora

ListRow {
    implicitHeight: 132

    FilterToggle { value: 1; address: "Icon/spade" }
    FilterToggle { value: 2; address: "Icon/heart" }
    FilterToggle { value: 3; address: "Icon/diamond" }
    FilterToggle { value: 4; address: "Icon/club" }
}
