import QtQuick
import QtQuick.Layouts
import Velmora

// The place of a recycling list. Its cells come from their script's template, unless the list declares a `cell`.
// Rows that stand alone on their line are stretched across the list.
Scroller {
    id: list

    property Component cell
    readonly property bool hasCell: cell !== null
    property bool horizontal: false
    property int inlineItemCount: 1
    property real linePadding: 16
    property real inlineItemPadding: 16
    property real firstItemMargin: 4
    property real lastItemMargin: 4
    property real sideMargin: 14
    // The cells' length along the list, in place of their template's when above 0. Set before the list is shown.
    property real cellLength: 0
    property bool enableAnimation: true
    property bool animatesFromLastItem: false
    // What an empty list says.
    property alias emptyKey: emptyNote.key
    // Says it in a row of its own, where the first row would stand, rather than in the middle of the list.
    property bool emptyAsRow: false
    property bool isEmpty: false

    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick

    Note {
        id: emptyNote
        parent: list
        anchors.centerIn: parent
        width: list.width - 2 * Theme.margin
        visible: list.isEmpty && !list.emptyAsRow
    }
    Card {
        objectName: "emptyRow"
        parent: list
        x: list.sideMargin
        y: list.firstItemMargin
        width: list.width - 2 * list.sideMargin
        height: Math.max(140, rowNote.implicitHeight + 2 * Theme.gap)
        visible: list.isEmpty && list.emptyAsRow

        Note {
            id: rowNote
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            key: emptyNote.key
        }
    }
}
