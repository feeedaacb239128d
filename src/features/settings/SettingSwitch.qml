import QtQuick
import QtQuick.Layouts
import Velmora

// A setting that is off or on: a caption and two choices, whose values are 0 and 1.
ColumnLayout {
    property string name
    property alias key: caption.key
    property string offKey: "[OFF]"
    property string onKey: "[ON]"

    spacing: 4
    Layout.fillWidth: true

    Label { id: caption; size: Theme.smallText + 2; color: Theme.softInk; Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.margin
        Layout.leftMargin: Theme.gap

        RadioButton { objectName: name; value: 0; key: offKey }
        RadioButton { objectName: name; value: 1; key: onKey }
    }
}
