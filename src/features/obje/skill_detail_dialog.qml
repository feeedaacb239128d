import QtQuick
import QtQuick.Layouts
import Velmora

// What one skill does at the level shown, one effect to a line.
DialogFrame {
    titleKey: "[SKILL_DETAIL]"

    RowLayout {
        Layout.fillWidth: true

        Label { objectName: "skillNameText"; size: Theme.largeText; Layout.fillWidth: true }
        Chip { objectName: "levelText"; tone: "leaf" }
    }
    Paragraph { objectName: "skillText"; size: Theme.smallText }
    Divider {}
    Column { objectName: "skillListParent"; Layout.fillWidth: true }
}
