import QtQuick
import Velmora

ItemRow {
    implicitHeight: 250
    details: [
        Chip { objectName: "dateTitleText"; tone: "cream" },
        Label { objectName: "dateText"; size: Theme.smallText; color: Theme.softInk }
    ]
}
