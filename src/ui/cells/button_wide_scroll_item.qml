import QtQuick
import Velmora

ItemRow {
    buttonWidth: 260

    Icon { objectName: "completeStampImage"; address: "Icon/done"; size: 120; rotation: -12; visible: false }
}
