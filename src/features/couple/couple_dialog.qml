import QtQuick
import QtQuick.Layouts
import Velmora

// One asset for the couple offer and for parting; each script hides what is not its own.
DialogFrame {
    tone: "coral"
    closable: false
    buttons: [
        Button { objectName: "cancelButton"; key: "[CANCEL]"; tone: "cream" },
        Item {
            implicitWidth: ok.implicitWidth
            implicitHeight: ok.implicitHeight

            Button { id: ok; objectName: "okButton"; key: "[OK]"; tone: "coral" }
            GrayOut { objectName: "okButtonGrayoutPanel"; anchors.fill: ok; visible: false }
        }
    ]

    RowLayout {
        objectName: "avatarIconPanel"
        Layout.alignment: Qt.AlignHCenter
        spacing: 30

        Thumbnail { objectName: "myThumbnailIcon"; size: 200 }
        Item {
            Layout.preferredWidth: 110
            Layout.preferredHeight: 110

            Icon { objectName: "offerImage"; anchors.centerIn: parent; address: "Icon/heart"; size: 100 }
            Icon { objectName: "withdrawImage"; anchors.centerIn: parent; address: "Icon/mail"; size: 100 }
        }
        Thumbnail { objectName: "shareUserThumbnailIcon"; size: 200 }
    }
    Paragraph { objectName: "confirmText" }
    Note { objectName: "attentionText"; key: "[COUPLE_OFFER_ATTENTION]" }
    Section {
        objectName: "userMessagePanel"

        RowLayout {
            spacing: 16
            Layout.fillWidth: true

            Thumbnail { objectName: "messageUserThumbnailIcon"; size: 110 }
            Paragraph { objectName: "userMessageText"; centered: false }
        }
    }
    ColumnLayout {
        objectName: "presentPanel"
        spacing: 8
        Layout.fillWidth: true

        Item {
            objectName: "headingPanelRect"
            Layout.fillWidth: true
            Layout.preferredHeight: 56

            Row {
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter

                Label { key: "[WITHDRAW_PRESENT_COST]" }
                Item {
                    width: 110
                    height: 56

                    Icon { objectName: "coinIcon"; address: "IconImage/Property/1"; size: 48; anchors.verticalCenter: parent.verticalCenter }
                    Item {
                        objectName: "orbIconRect"
                        width: 48
                        height: 56

                        Icon { address: "IconImage/Currency/1"; size: 48; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
                Label { objectName: "presentCostText" }
                Label { objectName: "paidOrbText"; key: "[PAID_ORB]"; size: Theme.smallText }
            }
        }
        RecyclingList { objectName: "infiniteScroll"; Layout.preferredHeight: 352 }
    }
    Section {
        objectName: "confirmDetailPanel"

        CheckBox { objectName: "confirmDetailToggle"; key: "[PAIR_WITHDRAW_CONFIRM_DETAIL]" }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.smallGap

        Button { objectName: "withdrawDetailButton"; key: "[PAIR_WITHDRAW_DETAIL]"; tone: "water" }
        Button { objectName: "accceptDetailButton"; key: "[COUPLE_ACCEPT_DETAIL]"; tone: "water" }
    }
}
