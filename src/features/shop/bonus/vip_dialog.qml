import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[VIP_LIST_TITLE]"
    tone: "gold"
    frameHeight: 1500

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
