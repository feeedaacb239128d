import QtQuick
import QtQuick.Layouts
import Velmora

Card {
    implicitWidth: 860
    implicitHeight: content.height + 2 * Theme.margin

    ColumnLayout {
        id: content
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.gap

        Paragraph { key: "[AVATAR_APPLY_FACE_TO_DECKS]" }
        RowLayout {
            spacing: Theme.margin
            Layout.alignment: Qt.AlignHCenter

            RadioButton { objectName: "applyFacePartsToggle"; value: 0; key: "[AVATAR_APPLY_FACE_OFF]" }
            RadioButton { objectName: "applyFacePartsToggle"; value: 1; key: "[AVATAR_APPLY_FACE_ON]" }
        }
    }
}
