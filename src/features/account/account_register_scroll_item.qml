import QtQuick
import QtQuick.Layouts
import Velmora

Section {
    implicitWidth: 860
    spacing: Theme.gap

    Paragraph { key: "[ACCOUNT_REGISTER_CONTENT]" }
    AccountEntryFields { objectName: "entries" }
    CheckBox { objectName: "adMailToggle"; key: "[RECEIVE_AD_MAIL]" }
    Button {
        objectName: "registerButton"
        key: "[ACCOUNT_REGISTER_BUTTON]"
        Layout.alignment: Qt.AlignHCenter

        GrayOut { objectName: "registerGrayOut"; radius: height / 2 }
    }
}
