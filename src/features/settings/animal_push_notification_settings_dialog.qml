import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[ANIMAL_NOTIFICATION_SETTING]"

    ColumnLayout { objectName: "listContent"; Layout.fillWidth: true }
}
