import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[COAX_SEND_CONFIRM_TITLE]"
    tone: "coral"
    frameHeight: 960
    buttons: RowLayout {
        spacing: Theme.gap

        Item {
            objectName: "presentButtonBase"
            implicitWidth: 360
            implicitHeight: present.implicitHeight
            visible: true

            Button { id: present; objectName: "presentButton"; key: "[COAX_ASK_PRESENT]"; tone: "coral"; anchors.fill: parent }
        }
        Item {
            objectName: "wearButtonBase"
            implicitWidth: 360
            implicitHeight: wear.implicitHeight
            visible: true

            Button { id: wear; objectName: "wearButton"; key: "[COAX_ASK_WEAR]"; tone: "leaf"; anchors.fill: parent }
        }
    }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: false

        Thumbnail { objectName: "thumbnailIconButton"; size: 170 }
        BoxedText { objectName: "contentText"; Layout.fillWidth: true; Layout.preferredHeight: 170 }
    }
    RecyclingList { objectName: "list"; Layout.fillWidth: true; Layout.preferredHeight: 280 }
}
