import QtQuick
import QtQuick.Layouts
import Velmora

// An AgreementPanel shows the boxes that its edition asks for.
ColumnLayout {
    objectName: "agreementPanel"
    Layout.fillWidth: true
    spacing: Theme.smallGap

    RowLayout {
        Layout.bottomMargin: Theme.smallGap
        spacing: Theme.gap

        Button { objectName: "termsButton"; key: "[TERMS_OF_SERVICE]"; tone: "water"; small: true; Layout.fillWidth: true }
        Button { objectName: "privacyPolicyButton"; key: "[PRIVACY_POLICY]"; tone: "water"; small: true; Layout.fillWidth: true }
    }
    CheckBox { objectName: "agreementToggle"; key: "[AGREE_TO_TERMS_AND_PRIVACY]"; visible: false; Layout.fillWidth: true }
    CheckBox { objectName: "unmarriedToggle"; key: "[AGREE_UNMARRIED]"; visible: false; Layout.fillWidth: true }
    CheckBox { objectName: "foreignAgreementToggle"; key: "[AGREE_TO_TERMS]"; visible: false; Layout.fillWidth: true }
    CheckBox { objectName: "foreignAgreementToggle"; key: "[AGREE_TO_PRIVACY]"; visible: false; Layout.fillWidth: true }
    CheckBox { objectName: "foreignAgreementToggle"; key: "[AGREE_ADULT]"; visible: false; Layout.fillWidth: true }
}
