import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "coral"
    buttons: Item {
        implicitWidth: send.implicitWidth
        implicitHeight: send.implicitHeight

        Button { id: send; objectName: "okButton"; key: "[SEND]"; tone: "coral" }
        GrayOut { objectName: "grayOutPanel"; anchors.fill: send; visible: false }
    }

    Section {
        objectName: "shareUserMessagePanel"

        RowLayout {
            spacing: 16
            Layout.fillWidth: true

            Thumbnail { objectName: "shareUserThumbnail"; size: 110 }
            Paragraph { objectName: "shareUserMessageText"; centered: false }
        }
    }
    Paragraph { objectName: "contentText" }
    RowLayout {
        spacing: 16
        Layout.fillWidth: true

        Thumbnail { objectName: "userThumbnail"; size: 110; Layout.alignment: Qt.AlignTop }
        TextBox { objectName: "inputField"; minimumLines: 4; Layout.fillWidth: true }
    }
    Note { objectName: "withdrawCautionTextPanel"; key: "[WITHDRAW_MESSAGE_CAUTION]" }
}
