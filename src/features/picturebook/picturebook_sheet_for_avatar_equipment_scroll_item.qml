import QtQuick
import Velmora

SheetCell {
    // At the size the brand is drawn.
    Picture { objectName: "brandImage"; anchors.centerIn: parent }
}
