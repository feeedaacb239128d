import QtQuick
import QtQuick.Layouts
import Velmora

// A set message about age verification, as the partner will read it.
DialogFrame {
    titleKey: "[SEND_FIXED_MESSAGE_TITLE]"
    tone: "coral"
    buttons: Button { objectName: "sendFixedMessageButton"; key: "[SEND]"; tone: "coral" }

    RowLayout {
        spacing: Theme.gap
        Layout.margins: Theme.smallGap

        Thumbnail { objectName: "thumbnailIcon"; size: 140 }
        Panel {
            radius: Theme.radius
            color: Theme.blush
            borderColor: Theme.outline
            borderWidth: Theme.thinLine
            implicitHeight: message.implicitHeight + 2 * Theme.gap
            Layout.fillWidth: true

            Paragraph { id: message; objectName: "messageText"; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap } centered: false }
        }
    }
    Note { key: "[SEND_FIXED_MESSAGE_GUIDE]" }
}
