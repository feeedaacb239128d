import QtQuick
import Velmora

// A row of the shop's rising-price tab, laid out to the height that the list gives it: the goods' row is all icon
// and text, and the fertilizer's taller row has the day's limit explained in the band below.
RisingPurchaseRow {
    objectName: "risingPurchaseRow"

    readonly property real goodsHeight: 397

    iconSize: goodsHeight - 46
    bottomBand: Math.max(0, height - goodsHeight)
}
