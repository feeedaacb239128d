import QtQuick
import QtQuick.Layouts
import Velmora

// One line to type in.
TextInput {
    id: field

    property alias placeholderKey: hint.key
    property alias placeholder: hint.text
    // Shows dots for a password.
    property bool masked: false

    echoMode: masked ? TextInput.Password : TextInput.Normal
    color: Theme.ink
    selectionColor: Theme.leaf
    font { family: Texts.font; pixelSize: Theme.bodyText }
    leftPadding: Theme.radius
    rightPadding: Theme.radius
    topPadding: 22
    bottomPadding: 22
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    clip: true
    Layout.fillWidth: true
    Layout.preferredWidth: 400

    FieldGround { id: hint; field: field }
}
