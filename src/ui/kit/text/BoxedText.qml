import QtQuick
import QtQuick.Layouts
import Velmora

// Text that wraps inside a box of a given height, and shrinks to stay in it: a description in a list row.
Label {
    size: Theme.smallText
    bold: false
    wrapMode: Text.Wrap
    fontSizeMode: Text.Fit
    lineHeight: 0.88
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1
}
