import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SEND_PRESENT]"
    tone: "coral"
    frameHeight: 1150
    buttons: Item {
        implicitWidth: 360
        implicitHeight: ok.implicitHeight

        Button { id: ok; objectName: "okButton"; key: "[PRESENT]"; tone: "coral"; anchors.fill: parent }
        GrayOut { objectName: "okButtonGrayOutPanel"; radius: height / 2; visible: false }
    }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: false

        Thumbnail { objectName: "thumbnail"; size: 170 }
        BoxedText { objectName: "commentText"; key: "[SEND_PRESENT_CONFIRM_CONTENT_WAITING]"; Layout.fillWidth: true; Layout.preferredHeight: 170 }
    }
    RecyclingList { objectName: "list"; Layout.fillWidth: true; Layout.preferredHeight: 240 }
    LabeledRow { key: "[PRESENT_SENT_COUNT]"; Label { objectName: "sentCountText"; size: Theme.largeText } }
    Note { objectName: "cautionTextPanel"; key: "[SEND_PRESENT_OBJE_CAUTION]"; visible: false }
}
