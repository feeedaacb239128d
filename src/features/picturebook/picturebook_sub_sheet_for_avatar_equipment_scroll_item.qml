import QtQuick
import Velmora

SheetCell {
    implicitWidth: 330

    Picture { objectName: "bannerImage"; anchors.fill: parent }
}
