import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitHeight: 250

    ColumnLayout {
        spacing: Theme.smallGap

        Label { objectName: "itemName"; Layout.fillWidth: true }
        RowLayout {
            ProgressBar { objectName: "progressBar"; implicitHeight: 34 }
            Label {
                objectName: "progressText"
                size: Theme.smallText
                color: Theme.softInk
                Layout.minimumWidth: implicitWidth
            }
        }
        RecyclingList {
            objectName: "iconPanel"
            horizontal: true
            enableAnimation: false
            Layout.preferredHeight: 110
            Layout.fillHeight: false
        }
    }
    Icon {
        objectName: "completeStampImage"
        address: "Icon/done"
        size: 96
        rotation: -12
        visible: false
        Layout.fillWidth: false
    }
    Item {
        implicitWidth: 220
        implicitHeight: 120
        Layout.fillWidth: false

        Button { objectName: "button"; small: true; anchors.fill: parent; visible: false }
        GrayOut { objectName: "buttonGrayOutPanel"; visible: false }
    }
}
