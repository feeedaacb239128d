import QtQuick
import QtQuick.Layouts
import Velmora

// One crop of a side's final score: icon with its marks, name and count, and its points against the best crop.
Panel {
    property color barColor: Theme.tones.leaf.face

    implicitWidth: 980
    implicitHeight: 84
    radius: Theme.smallRadius
    color: Theme.white
    borderColor: Theme.sand
    borderWidth: Theme.thinLine

    RowLayout {
        anchors { fill: parent; leftMargin: 10; rightMargin: 18 }
        spacing: Theme.smallGap

        ItemIcon { objectName: "cropIcon"; size: 72 }
        ColumnLayout {
            spacing: 0
            Layout.preferredWidth: 300
            Layout.fillWidth: false
            Label { objectName: "cropNameText"; size: Theme.smallText; Layout.fillWidth: true }
            Label { objectName: "cropNumText"; size: Theme.tinyText; color: Theme.softInk; Layout.fillWidth: true }
        }
        Panel {
            implicitWidth: 291
            implicitHeight: 30
            radius: height / 2
            color: Theme.parchment
            borderColor: Theme.outline
            borderWidth: Theme.thinLine
            Layout.fillWidth: false

            Panel {
                objectName: "scoreBar"
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 279
                height: 18
                radius: height / 2
                color: barColor
            }
        }
        Label { objectName: "scoreText"; size: Theme.bodyText; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
    }
}
