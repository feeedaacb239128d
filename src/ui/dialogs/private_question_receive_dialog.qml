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
            Note { objectName: "openedText"; key: "[PRIVATE_QUESTION_REWARD_OPENED]"; horizontalAlignment: Text.AlignLeft }
            Note { key: "[PRIVATE_QUESTION_REWARD_GUIDE]"; horizontalAlignment: Text.AlignLeft }
        }
    }
}
