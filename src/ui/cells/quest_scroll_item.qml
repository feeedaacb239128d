import QtQuick
import QtQuick.Layouts
import Velmora

// A quest: its name, progress and rewards on the left; the hint, the stamp and the action on the right.
ListRow {
    id: row

    implicitHeight: 300

    ColumnLayout {
        spacing: Theme.smallGap

        // The stamp of a completed quest reaches over from the right: the name keeps clear of it.
        BoxedText {
            objectName: "itemName"
            size: 30
            bold: true
            Layout.preferredHeight: 76
            Layout.fillHeight: false
            Layout.rightMargin: stamp.visible ? -stamp.x : 0
        }
        RowLayout {
            spacing: Theme.smallGap

            Panel {
                objectName: "progressBarParent"
                implicitWidth: 225 + 12
                implicitHeight: 34
                radius: height / 2
                color: Theme.parchment
                borderColor: Theme.outline
                borderWidth: Theme.thinLine

                Panel {
                    objectName: "progressBarRT"
                    x: 6
                    y: 6
                    width: 0
                    height: parent.height - 12
                    visible: width > 0
                    radius: height / 2
                    color: Theme.tones.leaf.top
                    bottomColor: Theme.tones.leaf.face
                }
            }
            Label { objectName: "progressText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
        }
        Row { objectName: "iconItemPanel"; spacing: Theme.smallGap; Layout.preferredHeight: 110 }
    }
    ColumnLayout {
        spacing: Theme.smallGap
        Layout.fillWidth: false

        IconButton { objectName: "hintButton"; icon: "Icon/help"; size: 84; visible: false; Layout.alignment: Qt.AlignRight }
        Item {
            implicitWidth: 220
            implicitHeight: 84

            Button { id: action; objectName: "button"; anchors.fill: parent; small: true; tone: "water" }
            // The button as it looks when it cannot be tapped yet; it takes the taps meant for it.
            TapArea {
                objectName: "buttonGrayOutImage"
                property string tone: "water"
                anchors.fill: parent
                visible: false

                Face { anchors.fill: parent; tone: "stone" }
                Label {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 30)
                    text: action.text
                    size: Theme.smallText
                    color: Theme.tones.stone.ink
                }
            }
            Icon {
                id: stamp
                objectName: "completeStampImage"
                x: -62
                y: -70
                z: 3
                address: "Icon/done"
                size: 96
                rotation: -12
                visible: false
            }
        }
    }
}
