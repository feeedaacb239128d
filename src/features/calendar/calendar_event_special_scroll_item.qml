import QtQuick
import Velmora

// A special day: its button names the day, and the stamp of a registered one lies over its icon.
ItemRow {
    id: row
    buttonWidth: 360

    Icon {
        objectName: "completeStampImage"
        parent: row
        x: 104
        y: row.height - height - 8
        address: "Icon/done"
        size: 84
        rotation: -12
        visible: false
    }
}
