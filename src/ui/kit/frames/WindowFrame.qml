import QtQuick
import QtQuick.Layouts
import Velmora

// The root of a full-screen window's template: a backdrop, a title, a way back, and a column of children.
// A script finds "titleText" and "closeButton".
Item {
    id: window

    default property alias content: body.data
    // Children that are placed freely over the window.
    property alias overlay: over.data
    property alias titleKey: ribbon.key
    property alias title: ribbon.text
    property alias tone: ribbon.tone
    property alias spacing: body.spacing
    property string backdrop: tone === "coral" ? "Backdrop/pair" : "Backdrop/leaf"
    // Room that the garden screen's header and footer take, as they lie in front of every other window.
    property real topInset: Theme.barHeight
    property real bottomInset: 0
    // Room below the column of children, from the bottom of the window.
    readonly property real bodyBottomMargin: 32 + bottomInset
    // The garden's footer shows through the room below, where the window's copies of its buttons lie.
    property bool showsFooter: false
    property string tag

    width: 1080
    height: 1920

    TapArea {
        objectName: "windowFrame"
        anchors.fill: parent

        Picture {
            anchors { fill: parent; bottomMargin: window.showsFooter ? window.bottomInset : 0 }
            address: window.backdrop
            fillMode: Picture.Stretch
        }
        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: window.topInset + 16
            opacity: text ? 1 : 0
        }
        IconButton {
            objectName: "closeButton"
            x: 32
            anchors.verticalCenter: ribbon.verticalCenter
            icon: "Icon/back"
        }
        ColumnLayout {
            id: body
            anchors { top: ribbon.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            anchors { margins: 32; topMargin: Theme.gap; bottomMargin: window.bodyBottomMargin }
            spacing: Theme.gap
        }
        Item { id: over; anchors.fill: parent }
    }
}
