import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[MATCHING_FILTER]"
    tone: "coral"
    frameHeight: 1560
    buttons: Button { objectName: "okButton"; key: "[OK]"; tone: "coral" }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Note { objectName: "cautionTextBase"; key: "[RECEIVED_OFFER_FILTER_CAUTION]"; visible: false }
        Section {
            Label { objectName: "basicConditionText"; size: Theme.bodyText; Layout.fillWidth: true }
            ConditionInfoPanel { objectName: "ageConditionInfoPanel" }
            ConditionInfoPanel { objectName: "residenceConditionInfoPanel" }
            ConditionInfoPanel { objectName: "genderConditionInfoPanel" }
        }
        Section {
            objectName: "distanceConditionScrollItem"

            Label { objectName: "distanceConditionText"; size: Theme.bodyText; Layout.fillWidth: true }
            Label { objectName: "distanceSliderText"; size: Theme.largeText; color: Theme.berry; centered: true }
            Slider { objectName: "distanceSlider"; tone: "coral"; wholeNumbers: true }
        }
        Section {
            Label { objectName: "detailConditionText"; size: Theme.bodyText; Layout.fillWidth: true }
            ColumnLayout {
                objectName: "detailConditionInfoPanelParent"
                spacing: Theme.smallGap
                Layout.fillWidth: true
            }
        }
    }
}
