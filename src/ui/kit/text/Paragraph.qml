import QtQuick
import QtQuick.Layouts
import Velmora

// Text that wraps and is as tall as it needs to be.
Label {
    bold: false
    centered: true
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    Layout.fillWidth: true
}
