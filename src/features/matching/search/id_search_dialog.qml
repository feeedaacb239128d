import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[ID_SEARCH]"
    tone: "coral"

    IdSearchForm { objectName: "form"; Layout.fillWidth: true }
}
