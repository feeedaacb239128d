import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[SEND_PRESENT]"
    tone: "coral"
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
    // The one present to give, without room for more.
    RecyclingList { objectName: "list"; Layout.preferredHeight: contentHeight }
    LabeledRow { key: "[PRESENT_COST]"; Amount { objectName: "costText"; size: Theme.largeText } }
    LabeledRow { key: "[PRESENT_SENT_COUNT]"; Label { objectName: "sentCountText"; size: Theme.largeText } }
    Note { objectName: "cautionTextPanel"; key: "[SEND_PRESENT_OBJE_CAUTION]"; visible: false }
}
