import QtQuick
import Velmora

// A picture that hides part of a ground whose colour changes, for the tests of what frames paint again.
Item {
    anchors.fill: parent

    Rectangle { objectName: "ground"; anchors.fill: parent; color: "#d04040" }
    Picture { objectName: "cover"; x: 240; y: 600; width: 600; height: 600; address: "Backdrop/leaf"; fillMode: Picture.Stretch }
    Picture { objectName: "badge"; x: 900; y: 100; width: 120; height: 120; address: "Icon/heart"; fillMode: Picture.Stretch }
}
