import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[FURUFURU_TEST]"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" }

    Label { objectName: "onOffText"; centered: true; size: Theme.titleText }
    Label { objectName: "accelerationXText" }
    Label { objectName: "accelerationYText" }
    Label { objectName: "accelerationZText" }
    Label { objectName: "accelerationScalarText" }
    Label { objectName: "correctedAccelerationScalarText" }
    Label { objectName: "totalThresholdText" }
    Label { objectName: "sumOfNormalizedAccelerationScalarListText" }
}
