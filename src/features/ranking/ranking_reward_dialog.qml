import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[RANKING_REWARD]"
    tone: "gold"
    frameHeight: 1500

    RecyclingList { objectName: "infiniteScroll"; Layout.fillWidth: true; Layout.fillHeight: true }
}
