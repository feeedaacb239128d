import QtQuick
import QtQuick.Layouts
import Velmora

// The place of a WebView.
Card {
    id: card

    property bool isLoading: false
    property bool hasFailed: false

    // As tall as the page, within the room that the dialog has; loading or failed, tall enough for a word.
    implicitHeight: Math.max(420, page.implicitHeight + 2 * Theme.smallGap)
    Layout.fillHeight: true

    ScrollColumn {
        id: page
        objectName: "pageScroll"
        anchors { fill: parent; margins: Theme.smallGap }

        Paragraph { objectName: "pageText"; size: Theme.smallText + 2; padding: Theme.smallGap; linkColor: Theme.pine; horizontalAlignment: Text.AlignLeft }
    }
    Spinner { anchors.centerIn: parent; visible: card.isLoading }
    Note { anchors.centerIn: parent; width: card.width - 2 * Theme.margin; key: "[PAGE_LOAD_FAILED]"; visible: card.hasFailed }
}
