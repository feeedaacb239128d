import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[AVATAR_OPTION_SETTING]"

    ColumnLayout { objectName: "listContent"; Layout.fillWidth: true }
}
