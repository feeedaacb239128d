import QtQuick
import QtQuick.Layouts
import Velmora

// Several lines to type in. With a `lineLimit` it refuses what would start a line beyond that, and keeps the rest.
TextEdit {
    id: field

    property alias placeholderKey: hint.key
    property alias placeholder: hint.text
    property int lineLimit: 0
    property int minimumLines: lineLimit || 3
    property int acceptedLength: 0

    color: Theme.ink
    selectionColor: Theme.leaf
    font { family: Texts.font; pixelSize: Theme.bodyText }
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    padding: 22
    leftPadding: Theme.radius
    rightPadding: Theme.radius
    selectByMouse: true
    clip: true
    Layout.fillWidth: true
    Layout.preferredWidth: 400
    Layout.minimumHeight: minimumLines * font.pixelSize * 1.48 + 44

    onTextChanged: {
        const added = length - acceptedLength
        if (activeFocus && lineLimit > 0 && lineCount > lineLimit && added > 0 && cursorPosition >= added)
            remove(cursorPosition - added, cursorPosition)
        acceptedLength = length
    }

    FieldGround { id: hint; field: field }
}
