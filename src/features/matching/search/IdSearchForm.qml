import QtQuick
import QtQuick.Layouts
import Velmora

// The player's own id to hand on, and the field for someone else's.
ColumnLayout {
    spacing: 20

    Card {
        Layout.preferredHeight: 220

        Thumbnail { objectName: "thumbnailIconButton"; x: 24; anchors.verticalCenter: parent.verticalCenter; size: 170 }
        Label {
            objectName: "playerIdText"
            anchors { left: parent.left; right: copy.left; verticalCenter: parent.verticalCenter; leftMargin: 214; rightMargin: 16 }
        }
        Button { id: copy; objectName: "copyButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 24 } key: "[COPY]"; small: true; tone: "water" }
    }
    Paragraph { key: "[ID_SEARCH_GUIDE]" }
    Field { objectName: "inputField"; placeholderKey: "[ID_SEARCH_PLACEHOLDER]"; Layout.fillWidth: true }
    Button { objectName: "okButton"; key: "[SEARCH]"; tone: "leaf"; Layout.alignment: Qt.AlignHCenter }
}
