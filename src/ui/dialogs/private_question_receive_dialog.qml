import QtQuick
import QtQuick.Layouts
import Velmora

CommonReceiveDialogFrame {
    tone: "coral"

    RowLayout {
        spacing: Theme.gap
        Layout.margins: 14

        Thumbnail { objectName: "thumbnail" }
        ColumnLayout {
            Note { objectName: "openedText"; key: "[PRIVATE_QUESTION_RECEIVE_CONTENT_1]"; horizontalAlignment: Text.AlignLeft }
            Note { key: "[PRIVATE_QUESTION_RECEIVE_CONTENT_2]"; horizontalAlignment: Text.AlignLeft }
        }
    }
}
