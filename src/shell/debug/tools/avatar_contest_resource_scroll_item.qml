import QtQuick
import QtQuick.Layouts
import Velmora

Card {
    implicitWidth: 860
    implicitHeight: 540

    ColumnLayout {
        anchors { fill: parent; margins: 20 }
        spacing: 8

        Panel {
            radius: Theme.smallRadius
            color: Theme.parchment
            Layout.fillWidth: true
            Layout.preferredHeight: 380
            Picture { objectName: "bannerImage"; anchors { fill: parent; margins: 6 } fillMode: Picture.Fit }
        }
        Label { objectName: "themeText"; Layout.fillWidth: true }
        Label { objectName: "termText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
    }
}
