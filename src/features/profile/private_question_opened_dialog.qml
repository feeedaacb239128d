import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PRIVATE_QUESTION_OPENED]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Thumbnail { objectName: "myThumbnailIcon"; size: 140 }
        Icon { address: "Icon/heart"; size: 60 }
        Thumbnail { objectName: "shareUserThumbnailIcon"; size: 140 }
    }
    Well {
        implicitHeight: question.implicitHeight + 40

        Paragraph { id: question; objectName: "privateQuestionText"; anchors { fill: parent; margins: 20 } }
    }
    Paragraph { objectName: "nameQuestionText"; size: Theme.smallText; color: Theme.softInk }
}
