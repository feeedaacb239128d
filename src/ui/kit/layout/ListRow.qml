import QtQuick
import QtQuick.Layouts
import Velmora

// A card whose children stand side by side: the usual list cell.
Card {
    default property alias content: row.data
    // Children that lie over the row instead of in it, such as a GrayOut or a Badge.
    property alias overlay: over.data
    // Room kept free under the row's children, for an overlay to fill.
    property real bottomBand: 0

    implicitWidth: 860
    implicitHeight: 200

    RowLayout {
        id: row
        anchors { fill: parent; margins: 20; bottomMargin: 20 + bottomBand }
        spacing: 20
    }
    Item { id: over; anchors.fill: parent }
}
