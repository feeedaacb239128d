import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FASHION_CONTEST_ENTRANT]"
    tone: "coral"
    frameHeight: 1720

    ColumnLayout {
        objectName: "upPanel"
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            objectName: "singleContestPanel"
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                spacing: Theme.smallGap
                Layout.preferredWidth: 340
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignTop

                AvatarPanel { objectName: "avatarPanel"; Layout.preferredWidth: 340 }
                RowLayout {
                    spacing: 6

                    Label { objectName: "infoText"; Layout.fillWidth: true }
                    Icon { objectName: "ageVerificationImage"; address: "Icon/verify"; size: 40; visible: false }
                }
                Label { objectName: "profileInfoText"; size: Theme.tinyText; color: Theme.softInk; Layout.fillWidth: true }
                RowLayout {
                    spacing: 6

                    Picture { objectName: "emblemImage"; Layout.preferredWidth: 72; Layout.preferredHeight: 72; visible: false }
                    Repeater {
                        model: 3

                        Picture { objectName: "ribbonImage"; Layout.preferredWidth: 60; Layout.preferredHeight: 72; visible: false }
                    }
                }
                Flow {
                    objectName: "purposeTagPanel"
                    property bool lowered: false
                    spacing: Theme.smallGap
                    Layout.fillWidth: true
                    Layout.topMargin: lowered ? 40 : 0

                    Repeater {
                        model: 7

                        Chip { objectName: "purposeTag"; tone: "coral"; visible: false }
                    }
                }
            }
            ColumnLayout {
                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    objectName: "listPanel"
                    spacing: 4
                    Layout.fillWidth: true
                    Layout.fillHeight: false
                    visible: false

                    Label { objectName: "firstProfileTitleText"; size: Theme.tinyText; color: Theme.softInk }
                    Label { objectName: "firstProfileText"; size: Theme.smallText; Layout.fillWidth: true }
                    Label { objectName: "secondProfileTitleText"; size: Theme.tinyText; color: Theme.softInk }
                    Label { objectName: "secondProfileText"; size: Theme.smallText; Layout.fillWidth: true }
                    Label { objectName: "thirdProfileTitleText"; size: Theme.tinyText; color: Theme.softInk }
                    Label { objectName: "thirdProfileText"; size: Theme.smallText; Layout.fillWidth: true }
                }
                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    RecyclingList { objectName: "equipmentList"; anchors { fill: parent; margins: 6 } sideMargin: 0; emptyKey: "[PROFILE_NO_EQUIPMENT]" }
                }
            }
        }
        ColumnLayout {
            objectName: "pairContestPanel"
            spacing: Theme.smallGap
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: false

            Row {
                spacing: Theme.gap
                Layout.alignment: Qt.AlignHCenter

                AvatarPanel { objectName: "leftUserAvatarPanel"; width: 380 }
                AvatarPanel { objectName: "rightUserAvatarPanel"; width: 380 }
            }
            RowLayout {
                spacing: Theme.gap

                ColumnLayout {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true

                    Label { objectName: "leftUserInfoText"; centered: true; Layout.fillWidth: true }
                    Label { objectName: "leftUserProfileInfoText"; size: Theme.tinyText; color: Theme.softInk; centered: true; Layout.fillWidth: true }
                }
                ColumnLayout {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true

                    Label { objectName: "rightUserInfoText"; centered: true; Layout.fillWidth: true }
                    Label { objectName: "rightUserProfileInfoText"; size: Theme.tinyText; color: Theme.softInk; centered: true; Layout.fillWidth: true }
                }
            }
        }
        RowLayout {
            objectName: "pointPanel"
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: false
            visible: false

            Label { key: "[FASHION_CONTEST_POINT]"; color: Theme.softInk }
            Amount { objectName: "pointText"; address: "Icon/heart"; size: Theme.largeText }
        }
    }
    FashionContestBoostPanel { objectName: "boostPanel"; visible: false }
    buttons: Button { objectName: "offerButton"; key: "[FASHION_CONTEST_PAIR_OFFER]"; tone: "coral"; implicitWidth: 420; visible: false }
}
