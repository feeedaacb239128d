import QtQuick
import QtQuick.Layouts
import Velmora

// A caption on the left and its children, a value or a control, on the right.
RowLayout {
    property alias key: label.key
    property alias text: label.text

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: 64

    Label { id: label; size: Theme.smallText + 2; color: Theme.softInk; Layout.fillWidth: true }
}
