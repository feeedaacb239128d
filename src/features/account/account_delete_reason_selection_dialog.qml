import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    property Component reasonRow: RadioButton { allowSwitchOff: true; Layout.fillWidth: true }

    titleKey: "[ACCOUNT_DELETE_REASON]"
    frameHeight: 820
    buttons: Button { objectName: "okButton"; key: "[NEXT]" }

    ScrollColumn {
        Layout.fillHeight: true

        ColumnLayout { objectName: "reasons"; spacing: Theme.gap }
    }
}
