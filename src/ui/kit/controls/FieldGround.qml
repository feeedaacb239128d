import QtQuick
import Velmora

// The box behind a Field or TextBox, and the hint that stands in it while it is empty.
Panel {
    required property Item field
    property alias key: hint.key
    property alias text: hint.text

    anchors.fill: parent
    z: -1
    radius: Theme.radius
    color: field.readOnly ? Theme.parchment : Theme.white
    borderColor: field.activeFocus ? Theme.leaf : Theme.outline
    borderWidth: field.activeFocus ? Theme.line : Theme.thinLine

    Label {
        id: hint
        x: Theme.radius
        y: parent.field.topPadding
        width: parent.width - 2 * x
        height: size * 1.45
        visible: parent.field.length === 0 && parent.field.preeditText === ""
        bold: false
        color: Theme.faintInk
    }
}
