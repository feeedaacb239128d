import QtQuick
import QtQuick.Layouts
import Velmora

// The look of an UnpublishAgePanel.
RowLayout {
    property alias hasHelp: help.visible

    CheckBox { objectName: "unpublishAgeToggle"; key: "[UNPUBLISH_AGE]"; Layout.fillWidth: true }
    Button { id: help; objectName: "webviewButton"; key: "[HELP]"; tone: "water"; small: true }
}
