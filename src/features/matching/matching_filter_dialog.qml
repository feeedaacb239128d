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
        // The sections of conditions are laid out as their script sizes them: a header of 90 with its padding, and
        // rows of 54 with 24 between them and around them.
        Section {
            objectName: "basicConditionScrollItem"
            padding: 24
            spacing: 24

            Label { objectName: "basicConditionText"; size: Theme.bodyText; Layout.fillWidth: true; Layout.preferredHeight: 66 }
            ConditionInfoPanel { objectName: "ageConditionInfoPanel"; implicitHeight: 54 }
            ConditionInfoPanel { objectName: "residenceConditionInfoPanel"; implicitHeight: 54 }
            ConditionInfoPanel { objectName: "genderConditionInfoPanel"; implicitHeight: 54 }
        }
        Section {
            objectName: "distanceConditionScrollItem"

            Label { objectName: "distanceConditionText"; size: Theme.bodyText; Layout.fillWidth: true }
            Label { objectName: "distanceSliderText"; size: Theme.largeText; color: Theme.berry; centered: true }
            Slider { objectName: "distanceSlider"; tone: "coral"; wholeNumbers: true }
        }
        Section {
            objectName: "detailConditionScrollItem"
            padding: 24
            spacing: 24

            Label { objectName: "detailConditionText"; size: Theme.bodyText; Layout.fillWidth: true; Layout.preferredHeight: 66 }
            ColumnLayout {
                objectName: "detailConditionInfoPanelParent"
                spacing: 24
                Layout.fillWidth: true
            }
        }
    }
}
