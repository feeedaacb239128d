import QtQuick
import QtQuick.Layouts
import Velmora

// A contest's banner with its theme and term beneath.
ColumnLayout {
    spacing: 6
    Layout.fillWidth: true
    Layout.fillHeight: false

    Panel {
        implicitHeight: 300
        radius: Theme.smallRadius
        color: Theme.sky
        Layout.fillWidth: true

        Picture { objectName: "bannerImage"; anchors.fill: parent; fillMode: Picture.Crop }
    }
    Label { objectName: "themeText"; size: Theme.largeText; centered: true; Layout.fillWidth: true }
    Label { objectName: "termText"; size: Theme.smallText; color: Theme.softInk; centered: true; Layout.fillWidth: true }
}
