import QtQuick
import QtQuick.Layouts
import Velmora

FullScreen {
    Rectangle {
        anchors.fill: parent
        color: Theme.night

        TapArea { anchors.fill: parent }
    }
    Item { objectName: "effectPanel"; x: 90; y: 300; width: 900; height: 900 }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 270; key: "[NEW_ITEM_FOUND]"; tone: "coral" }
    ColumnLayout {
        x: 90
        y: 1110
        width: 900
        spacing: Theme.margin

        Label { objectName: "itemName"; size: Theme.hugeText; centered: true; color: Theme.white }
        Card {
            objectName: "descriptionPanel"
            implicitHeight: description.implicitHeight

            Paragraph { id: description; objectName: "itemDescription"; width: parent.width; padding: Theme.margin }
        }
        Button { objectName: "okButton"; key: "[OK]" }
    }
}
