import QtQuick
import QtQuick.Layouts
import Velmora

// One line of plain text, from `key` or set by a script. Given a width, it shrinks to fit and is cut off only then.
Text {
    property string key
    property int size: Theme.bodyText
    property bool bold: true
    property bool centered: false

    text: key ? Texts.get(key) : ""
    textFormat: Text.PlainText
    color: Theme.ink
    font { family: Texts.font; pixelSize: size; bold: bold }
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.min(Texts.minimumSize, size)
    elide: Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Layout.fillWidth: centered
}
