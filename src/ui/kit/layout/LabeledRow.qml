import QtQuick
import QtQuick.Layouts
import Velmora

// A caption on the left and its children, a value or a control, on the right. Rows that stack controls under each
// other give their captions one `captionWidth`, so that the controls start at one edge whatever the captions say.
RowLayout {
    property alias key: label.key
    property alias text: label.text
    // Negative: the caption takes whatever the children leave.
    property real captionWidth: -1
    readonly property real captionImplicitWidth: label.implicitWidth

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: 64

    Label {
        id: label

        size: Theme.smallText + 2
        color: Theme.softInk
        Layout.fillWidth: captionWidth < 0
        Layout.preferredWidth: captionWidth
    }
}
