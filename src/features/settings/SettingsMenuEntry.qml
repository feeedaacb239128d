import QtQuick
import QtQuick.Layouts
import Velmora

// One button of the settings menu, in a slot of fixed height, so that the menu grows by a slot for each one shown.
Item {
    property alias name: button.objectName
    property alias icon: button.icon
    property alias key: button.key

    Layout.fillWidth: true
    Layout.preferredHeight: 98.3

    MenuRow { id: button; width: parent.width; height: 86 }
}
