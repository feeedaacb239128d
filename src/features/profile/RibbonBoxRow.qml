import QtQuick
import Velmora

// A ribbon to choose: a tap picks it or gives it back, and its icon shows which.
ItemRow {
    iconSize: 84
    implicitHeight: 120
}
