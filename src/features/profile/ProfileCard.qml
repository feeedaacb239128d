import QtQuick
import QtQuick.Layouts
import Velmora

// A user's profile card for a ProfileCard script: the avatar with what it wears beside it, and the answers below.
ColumnLayout {
    id: card

    // Without them the card is the avatar and what lies beside it.
    property bool showsAnswers: true
    // Room left under the avatar for a button of the dialog's own.
    property alias footer: footerColumn.data

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: showsAnswers

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false

        ColumnLayout {
            spacing: Theme.smallGap
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop

            AvatarPanel { objectName: "avatarPanel"; implicitWidth: 300 }
            ColumnLayout { id: footerColumn; visible: children.length > 0; Layout.preferredWidth: 300 }
        }
        ColumnLayout {
            spacing: Theme.smallGap
            Layout.alignment: Qt.AlignTop

            RowLayout {
                spacing: Theme.smallGap
                Layout.fillHeight: false

                Icon { objectName: "emblemImage"; size: 76; visible: false }
                Label { objectName: "userInfoText"; size: Theme.largeText; Layout.fillWidth: true }
            }
            Note { objectName: "profileInfoText"; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            RowLayout {
                spacing: Theme.smallGap
                Layout.fillHeight: false
                Layout.minimumHeight: 96

                Repeater {
                    model: 3

                    Picture { objectName: "ribbonImage"; width: 80; height: 96; Layout.preferredWidth: 80; Layout.preferredHeight: 96; visible: false }
                }
                Item { Layout.fillWidth: true }
            }
            Flow {
                spacing: Theme.smallGap
                Layout.fillWidth: true

                Repeater {
                    model: 7

                    Chip { objectName: "purposeTag"; tone: "coral"; visible: false }
                }
            }
            Well {
                Layout.fillHeight: true
                Layout.minimumHeight: 300

                RecyclingList {
                    objectName: "equipmentList"
                    anchors { fill: parent; margins: 6 }
                    emptyKey: "[PROFILE_NO_EQUIPMENT]"
                    sideMargin: 0
                }
            }
        }
    }
    Well {
        visible: card.showsAnswers
        Layout.fillHeight: true

        Scroller {
            id: answerList
            objectName: "answerList"
            anchors.fill: parent
            contentHeight: answerCell.height
            boundsBehavior: Flickable.StopAtBounds

            // The script makes it as high as all its panels, with 48 above the first and below the last.
            Item {
                id: answerCell
                objectName: "answerCell"
                width: answerList.width

                ColumnLayout {
                    objectName: "answerListContent"
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 48; leftMargin: 14; rightMargin: 14 }
                    spacing: 24
                }
            }
        }
    }
}
