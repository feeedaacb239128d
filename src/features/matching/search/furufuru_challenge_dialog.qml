import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FURUFURU_CHALLENGE]"
    tone: "coral"

    Paragraph { objectName: "informationText" }
    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        Layout.preferredHeight: 320

        Icon { objectName: "furufuruImage"; anchors.centerIn: parent; address: "Icon/phone"; size: 300 }
        Item {
            objectName: "searchingImage"
            anchors.fill: parent

            Icon { anchors.centerIn: parent; address: "Icon/phone"; size: 220; opacity: 0.5 }
            Spinner { anchors.centerIn: parent }
        }
    }
    Label { objectName: "statusText"; centered: true }
    Section {
        objectName: "progressPanel"

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16

            Repeater {
                model: 5

                FurufuruRewardIcon { required property int index; objectName: "reward" + index }
            }
        }
    }
    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: challenge.implicitWidth
        implicitHeight: challenge.implicitHeight

        Button { id: challenge; objectName: "challengeButton"; key: "[FURUFURU_CHALLENGE_BUTTON]"; tone: "coral" }
        GrayOut { objectName: "challengeButtonGrayOutPanel"; anchors.fill: challenge; visible: false }
    }
    Note { objectName: "footerText" }
}
