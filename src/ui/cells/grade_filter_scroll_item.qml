import QtQuick
import Velmora

ListRow {
    implicitHeight: 132

    FilterToggle { value: 1; address: "Icon/star"; text: "1" }
    FilterToggle { value: 2; address: "Icon/star"; text: "2" }
    FilterToggle { value: 3; address: "Icon/star"; text: "3" }
    FilterToggle { value: 4; address: "Icon/star"; text: "4" }
    FilterToggle { value: 5; address: "Icon/star"; text: "5" }
}
