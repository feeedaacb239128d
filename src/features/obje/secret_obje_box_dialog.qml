import QtQuick
import QtQuick.Layouts
import Velmora

// Every secret obje, and whether the player has found it yet.
DialogFrame {
    titleKey: "[SECRET_OBJE_BOX_TITLE]"

    Paragraph { objectName: "contentText"; key: "[SECRET_OBJE_BOX_CONTENT]"; size: Theme.smallText }
    RecyclingList { objectName: "secretObjeList"; Layout.fillWidth: true; Layout.preferredHeight: 1000; emptyKey: "[SECRET_OBJE_BOX_EMPTY]" }
}
