import QtQuick
import Velmora

ItemRow {
    iconSize: 100
    showsDescription: false

    Icon { objectName: "categoryImage"; size: 64; visible: address !== "" }
}
