import QtQuick
import Velmora

SheetCell {
    Icon { objectName: "brandImage"; anchors.centerIn: parent; size: 96 }
}
