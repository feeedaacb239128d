import QtQuick
import QtQuick.Layouts
import Velmora

// One service of the material lab: what it does, its price and, for generating, today's count.
ItemRow {
    buttonTone: "gold"
    // Room for three lines of description over today's count, as a shared garden's rows name the partner too.
    implicitHeight: iconSize + 84
    details: ColumnLayout {
        objectName: "todayBuyCountPanel"
        spacing: 2

        RowLayout {
            spacing: 8
            visible: todayBuyCount.text !== ""

            Label { key: "[TODAYS_BUY_COUNT]"; size: Theme.tinyText + 2 }
            Label { id: todayBuyCount; objectName: "todayBuyCountText"; size: Theme.tinyText + 2 }
        }
    }
}
