import QtQuick
import QtQuick.Layouts
import Velmora

// A requested item in the coax box: how many the player has or can give, and what to do about it.
AvatarEquipmentDetailRow {
    id: row

    implicitHeight: 300
    hasTradeButton: false

    buttons: [
        Button {
            objectName: "actionButton"
            small: true
            implicitWidth: 220

            GrayOut { objectName: "actionButtonGrayOutPanel"; radius: height / 2; visible: false }
        },
        Button { objectName: "gachaButton"; key: "[FOOTER_GACHA]"; small: true; tone: "water"; implicitWidth: 220 },
        Button { objectName: "deleteButton"; key: "[DELETE]"; small: true; tone: "cream"; implicitWidth: 220 }
    ]

    Label { objectName: "periodText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true }
    RowLayout {
        Label { objectName: "possessHeadingText"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "itemNum"; size: Theme.smallText }
    }
    Badge { parent: row; anchors { right: undefined; left: parent.left; top: parent.top; margins: 4 } visible: false }
}
