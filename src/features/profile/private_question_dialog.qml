import QtQuick
import QtQuick.Layouts
import Velmora

InputDialogFrame {
    titleKey: "[PRIVATE_QUESTION]"
    tone: "coral"

    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Thumbnail { objectName: "myThumbnailIcon"; size: 120 }
        Icon { address: "Icon/question"; size: 60 }
        Thumbnail { objectName: "shareUserThumbnailIcon"; size: 120 }
    }
    Paragraph { objectName: "questionText" }
}
