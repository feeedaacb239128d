import QtQuick
import Velmora

SheetCell {
    // The box's banner is drawn 384 by 183; the tab holds it with its edge around it.
    implicitWidth: 384 + 24
    implicitHeight: 183 + 24

    Picture { objectName: "bannerImage"; anchors.centerIn: parent }
}
