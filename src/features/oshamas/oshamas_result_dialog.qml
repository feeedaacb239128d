import QtQuick
import QtQuick.Layouts
import Velmora

CommonReceiveDialogFrame {
    Label { objectName: "eventNameText"; centered: true; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
    Paragraph { objectName: "resultMessageText"; Layout.fillWidth: true }
    RowLayout {
        Layout.alignment: Qt.AlignRight

        Label { key: "[RANKING_GROUP]"; size: Theme.smallText; color: Theme.softInk }
        Chip { objectName: "groupText"; tone: "stone" }
    }
    RankingRow { objectName: "myScrollItem"; color: Theme.butter; hasOfferButton: false; Layout.fillWidth: true }
}
