import QtQuick
import QtQuick.Layouts
import Velmora

CommonDialogFrame {
    // A small picture at its own size; a larger one fitted into a frame of 840 by 400, or its share of the row.
    component Slot: Picture {
        property bool keepsOwnSize: true

        visible: address !== ""
        Layout.alignment: Qt.AlignCenter
        Layout.fillWidth: !keepsOwnSize
        Layout.preferredWidth: keepsOwnSize ? implicitWidth : 840
        Layout.maximumWidth: keepsOwnSize ? implicitWidth : 840
        Layout.preferredHeight: keepsOwnSize ? implicitHeight : 400
    }

    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Slot { objectName: "leftImage" }
        Slot { objectName: "centerImage" }
        Slot { objectName: "rightImage" }
    }
}
