import QtQuick
import QtQuick.Layouts
import Velmora

// Shake the phone, or tap: both stand together, and each confirms the other.
ColumnLayout {
    width: 900
    spacing: 24

    Label { objectName: "matchingInformationText"; centered: true; Layout.fillWidth: true }
    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 420
        Layout.preferredHeight: 420

        Icon { objectName: "furufuruImage"; anchors.centerIn: parent; address: "Icon/phone"; size: 360 }
        Item {
            objectName: "searchingImage"
            anchors.fill: parent

            Icon { anchors.centerIn: parent; address: "Icon/phone"; size: 240; opacity: 0.5 }
            Spinner { anchors.centerIn: parent }
        }
    }
    Button { objectName: "gpsMatchingButton"; key: "[GPS_MATCHING_BUTTON]"; tone: "coral"; Layout.alignment: Qt.AlignHCenter }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        CheckBox { objectName: "exclusiveModeToggle" }
        Label { objectName: "exclusiveModeText"; key: "[MATCHING_EXCLUSIVE_MODE]" }
        IconButton { objectName: "exclusiveModeDetailButton"; icon: "Icon/question"; size: 72 }
    }
}
