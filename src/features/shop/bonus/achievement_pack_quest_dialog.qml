import QtQuick
import QtQuick.Layouts
import Velmora

// The quests of an achievement pack under its banner; the title is the pack's.
DialogFrame {
    title: " "
    tone: "gold"
    frameHeight: 1600

    Picture { objectName: "bannerImage"; Layout.preferredWidth: 840; Layout.preferredHeight: 400; Layout.alignment: Qt.AlignHCenter }
    RecyclingList { objectName: "infiniteScroll"; Layout.fillWidth: true; Layout.fillHeight: true }
}
