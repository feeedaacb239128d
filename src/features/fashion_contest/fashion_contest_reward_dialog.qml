import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FASHION_CONTEST_REWARD]"
    tone: "gold"
    frameHeight: 1500

    FashionContestHeader {}
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "infiniteScroll"; anchors { fill: parent; margins: 6 } emptyKey: "[FASHION_CONTEST_NO_REWARD]" }
    }
}
