import QtQuick
import QtQuick.Layouts
import Velmora

// A square picture.
Picture {
    property real size: 96

    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    Layout.alignment: Qt.AlignCenter
}
