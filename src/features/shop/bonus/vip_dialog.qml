import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[VIP_LIST_TITLE]"
    tone: "gold"
    // As tall as the shop that it opens over, so that the shop's title and close button stay under it.
    frameHeight: 1680

    RecyclingList { objectName: "list"; enableAnimation: false }
    // Lays out a description as the rows do, to measure it.
    BoxedText {
        objectName: "measureText"
        width: 780
        size: Theme.bodyText
        visible: false
        Layout.preferredHeight: 0
    }
}
