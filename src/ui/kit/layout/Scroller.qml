import QtQuick
import QtQuick.Layouts
import Velmora

// A scroll view with a thumb. It takes the room that its layout has left.
Flickable {
    id: view

    clip: true
    flickableDirection: Flickable.VerticalFlick
    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel {
        parent: view
        x: view.width - width
        y: view.visibleArea.yPosition * (view.height - height) / Math.max(1 - view.visibleArea.heightRatio, 0.001)
        width: 8
        height: Math.max(60, view.visibleArea.heightRatio * view.height)
        visible: view.contentHeight > view.height + 1
        radius: 4
        color: Theme.outline
        opacity: 0.55
    }
}
