import QtQuick
import QtQuick.Layouts
import Velmora

// The three sizes of chat messages, each caption drawn in its own size by the script.
ColumnLayout {
    spacing: 4
    Layout.fillWidth: true

    component Choice: RowLayout {
        property alias value: toggle.value
        property alias key: sample.key

        spacing: 10
        RadioButton { id: toggle; objectName: "fontSizeToggle"; group: parent.parent }
        Label { id: sample; objectName: "fontSizeText" }
    }

    Label { key: "[CHAT_FONT_SIZE]"; size: Theme.smallText + 2; color: Theme.softInk; Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.margin
        Layout.leftMargin: Theme.gap

        Choice { value: 0; key: "[CHAT_FONT_SIZE_SMALL]" }
        Choice { value: 1; key: "[CHAT_FONT_SIZE_MEDIUM]" }
        Choice { value: 2; key: "[CHAT_FONT_SIZE_LARGE]" }
    }
}
