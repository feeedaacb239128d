import QtQuick
import QtQuick.Layouts
import Velmora

// Takes the room that a row or a column has left.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
}
