import QtQuick
import QtQuick.Layouts
import Velmora

// Whether to lay out a feed, and for what; a warning when it would take the place of the feed out now.
DialogFrame {
    titleKey: "[BUY_FEED]"
    buttons: [
        Button { objectName: "cancelButton"; key: "[CANCEL]"; tone: "cream" },
        Button { objectName: "buyButton"; key: "[BUY]"; tone: "gold" }
    ]

    RecyclingList { objectName: "feedList"; Layout.fillWidth: true; Layout.preferredHeight: 320 }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter

        Picture { objectName: "currencyImage"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
        Label { objectName: "priceText"; size: Theme.largeText }
    }
    Well {
        objectName: "cautionPanel"
        Layout.fillWidth: true
        implicitHeight: 110
        visible: false

        Paragraph { anchors { fill: parent; margins: Theme.smallGap } key: "[FEED_CAUTION_TEXT]"; size: Theme.smallText; color: Theme.berry }
    }
}
