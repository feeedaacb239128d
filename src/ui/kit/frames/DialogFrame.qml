import QtQuick
import QtQuick.Layouts
import Velmora

// The root of a dialog's template. Its children form a column over the row of `buttons`. The frame is as tall as
// they need, up to the screen, or `frameHeight` when something in it is to fill the room.
// A script finds "titleText" and, while it is `closable`, "closeButton". While another dialog is open over it, its title,
// sprig and close button give way to that dialog's own, which would otherwise stand under them.
Item {
    id: dialog

    default property alias content: body.data
    property alias buttons: footer.data
    // Children that are placed freely over the frame.
    property alias overlay: over.data
    property alias titleKey: ribbon.key
    property alias title: ribbon.text
    property alias tone: ribbon.tone
    property alias spacing: body.spacing
    property bool closable: true
    // Gives the script a "screenButton" around the frame.
    property bool closesOnTapOutside: false
    property real frameWidth: 970
    property real frameHeight: 0
    // A dialog that slides in from a side comes to rest this far short of the middle, so its frame starts as far over.
    property real slideRestShift: 0
    property string tag
    property bool covered: false

    readonly property real topPadding: ribbon.text ? 92 : 60
    readonly property real footerHeight: footer.implicitHeight > 0 ? footer.implicitHeight + 32 : 0
    readonly property real fittingHeight: topPadding + body.implicitHeight + footerHeight + Theme.margin

    width: 1080
    height: 1920

    Rectangle {
        objectName: "grayOutImage"
        anchors.fill: parent
        color: Theme.dim

        TapArea { objectName: dialog.closesOnTapOutside ? "screenButton" : ""; anchors.fill: parent }
    }
    Item {
        objectName: "dialogFrame"
        anchors { centerIn: parent; verticalCenterOffset: 60; horizontalCenterOffset: dialog.slideRestShift }
        width: dialog.frameWidth
        height: Math.min(1680, dialog.frameHeight || dialog.fittingHeight)

        TapArea { anchors.fill: parent; visible: dialog.closesOnTapOutside }
        Panel {
            anchors.fill: parent
            radius: Theme.largeRadius
            color: Theme.cream
            borderColor: Theme.outline
            borderWidth: 5
            lipColor: Theme.sand
            lipHeight: 12
        }
        Picture {
            x: -42; y: -44
            visible: !dialog.covered
            address: dialog.tone === "coral" ? "Ornament/sprig_pair" : "Ornament/sprig"
        }
        Ribbon {
            id: ribbon
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 6 }
            maximumWidth: parent.width - 250
            opacity: text && !dialog.covered ? 1 : 0
        }
        ColumnLayout {
            id: body
            anchors {
                fill: parent
                margins: Theme.margin
                topMargin: dialog.topPadding
                bottomMargin: Theme.margin + dialog.footerHeight
            }
            spacing: Theme.gap
        }
        RowLayout {
            id: footer
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin + 4; horizontalCenter: parent.horizontalCenter }
            spacing: 32
        }
        Item { id: over; anchors.fill: parent }
        // Covered, it gives way too: the one of the dialog above would stand over or under it.
        IconButton {
            objectName: dialog.closable ? "closeButton" : ""
            anchors { right: parent.right; top: parent.top; rightMargin: -18; topMargin: -34 }
            visible: dialog.closable && !dialog.covered
            icon: "Icon/close"
        }
    }
}
