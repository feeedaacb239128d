import QtQuick
import QtQuick.Layouts
import Velmora

CommonDialogFrame {
    // At its own size, unless that is more than there is room for.
    component Slot: Picture {
        visible: address !== ""
        Layout.alignment: Qt.AlignCenter
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Layout.preferredHeight: Math.min(600, implicitHeight * Math.min(1, 850 / Math.max(implicitWidth, 1)))
    }

    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Slot { objectName: "leftImage" }
        Slot { objectName: "centerImage" }
        Slot { objectName: "rightImage" }
    }
}
