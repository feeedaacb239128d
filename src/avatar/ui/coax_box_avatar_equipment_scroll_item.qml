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

    // A term to the minute takes two lines in some languages.
    BoxedText { objectName: "periodText"; size: Theme.smallText; color: Theme.softInk; Layout.fillWidth: true; Layout.preferredHeight: 64 }
    RowLayout {
        Label { objectName: "possessHeadingText"; size: Theme.smallText; color: Theme.softInk }
        Label { objectName: "itemNum"; size: Theme.smallText }
    }
    Badge { parent: row; anchors { right: undefined; left: parent.left; top: parent.top; margins: 4 } visible: false }
}
