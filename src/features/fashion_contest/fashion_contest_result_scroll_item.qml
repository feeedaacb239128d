import QtQuick
import QtQuick.Layouts
import Velmora

// A finished contest: its banner, theme and term. A tap opens its final ranking.
Card {
    implicitWidth: 860
    implicitHeight: 400

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 4

        Panel {
            radius: Theme.smallRadius
            color: Theme.sky
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { objectName: "bannerImage"; anchors.fill: parent; fillMode: Picture.Crop }
        }
        Label { objectName: "themeText"; centered: true; Layout.fillWidth: true }
        Label { objectName: "termText"; size: Theme.smallText; color: Theme.softInk; centered: true; Layout.fillWidth: true }
    }
    TapArea { objectName: "button"; anchors.fill: parent }
}
