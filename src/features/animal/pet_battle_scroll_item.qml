import QtQuick
import QtQuick.Layouts
import Velmora

// One pet battle event: its picture, what it is and until when it runs.
ItemRow {
    details: Label { objectName: "holdingPeriodText"; size: Theme.tinyText + 2; color: Theme.coral }
}
