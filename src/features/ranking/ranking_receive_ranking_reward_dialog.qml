import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[RECEIVING_RESULT]"
    tone: "gold"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" }

    Paragraph { objectName: "descriptionText"; Layout.fillWidth: true }
    Item {
        objectName: "rankingScrollItemPanel"
        visible: false
        Layout.fillWidth: true
        Layout.preferredHeight: 170

        RankingRow { objectName: "rankingScrollItem"; anchors.fill: parent; color: Theme.butter; hasOfferButton: false }
    }
    RecyclingList { objectName: "infiniteScroll"; Layout.fillWidth: true; Layout.preferredHeight: 430 }
}
