import QtQuick
import QtQuick.Layouts
import Velmora

// Of the answer dialog's set heights: the question stands between the two faces, so that the field keeps the three
// lines an answer takes.
InputDialogFrame {
    titleKey: "[PRIVATE_QUESTION]"
    tone: "coral"
    spacing: 16
    rewardIconSize: 100

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Thumbnail { objectName: "myThumbnailIcon"; size: 88 }
        Paragraph { objectName: "questionText" }
        Thumbnail { objectName: "shareUserThumbnailIcon"; size: 88 }
    }
}
