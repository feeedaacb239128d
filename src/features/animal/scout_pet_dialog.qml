import QtQuick
import QtQuick.Layouts
import Velmora

// What a pet asks before it comes along, and how much of it the player holds.
DialogFrame {
    titleKey: "[SCOUT_PET]"
    buttons: Button {
        objectName: "okButton"
        key: "[SCOUT_PET_OK]"

        GrayOut { objectName: "okButtonGrayOut"; radius: height / 2; visible: false }
    }

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 200
        implicitHeight: 200

        ItemIcon { objectName: "requiredIcon"; anchors.centerIn: parent; size: 190 }
        Icon { objectName: "completeStamp"; anchors { right: parent.right; bottom: parent.bottom } address: "Icon/done"; size: 90; visible: false }
    }
    Label { objectName: "progressRateText"; Layout.alignment: Qt.AlignHCenter }
    Panel {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 560
        implicitHeight: 36
        radius: 18
        color: Theme.sand

        Panel { objectName: "progressBar"; width: 0; height: parent.height; radius: 18; color: Theme.coral }
    }
}
