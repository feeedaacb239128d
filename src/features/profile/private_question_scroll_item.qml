import QtQuick
import QtQuick.Layouts
import Velmora

// A question that two partners answer: the player's answer to type, the partner's to read.
Card {
    implicitWidth: 860
    implicitHeight: 560

    ColumnLayout {
        anchors { fill: parent; margins: 20 }
        spacing: Theme.smallGap

        RowLayout {
            Layout.fillHeight: false

            Label { objectName: "questionText"; size: Theme.smallText + 2; Layout.fillWidth: true }
            RowLayout {
                objectName: "rewardItemPanel"
                visible: false
                Layout.fillWidth: false

                ItemIcon { objectName: "rewardIconItem"; size: 72 }
            }
        }
        RowLayout {
            spacing: Theme.smallGap

            Thumbnail { objectName: "myThumbnailIcon"; size: 96; Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                spacing: 4

                TextBox {
                    objectName: "myAnswerInputField"
                    readOnly: true
                    minimumLines: 3
                    Layout.fillHeight: true
                }
                Label { objectName: "myAnswerTimeText"; size: Theme.tinyText; color: Theme.softInk; visible: text !== ""; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
            }
            ColumnLayout {
                spacing: Theme.smallGap
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignTop

                IconButton { objectName: "editButton"; icon: "Icon/edit"; size: 72 }
                IconButton { objectName: "saveButton"; icon: "Icon/check"; size: 72; tone: "leaf"; visible: false }
            }
        }
        RowLayout {
            spacing: Theme.smallGap

            Thumbnail { objectName: "shareUserThumbnailIcon"; size: 96; Layout.alignment: Qt.AlignTop }
            Well {
                Layout.fillHeight: true
                Layout.rightMargin: 84

                Paragraph {
                    objectName: "shareAnswerText"
                    anchors { fill: parent; margins: 16 }
                    size: Theme.smallText
                    verticalAlignment: centered ? Text.AlignVCenter : Text.AlignTop
                }
                Panel {
                    objectName: "mosaicImage"
                    anchors { fill: parent; margins: 6 }
                    radius: Theme.smallRadius
                    color: Theme.sand
                    visible: false

                    Grid {
                        anchors.centerIn: parent
                        columns: 12
                        Repeater {
                            model: 36
                            Rectangle {
                                required property int index
                                width: 40
                                height: 40
                                color: index % 3 === 0 ? Theme.parchment : index % 3 === 1 ? Theme.butter : Theme.sand
                            }
                        }
                    }
                    Icon { anchors.centerIn: parent; address: "Icon/verify"; size: 80 }
                }
            }
        }
        Label { objectName: "shareAnswerTimeText"; size: Theme.tinyText; color: Theme.softInk; visible: text !== ""; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
    }
}
