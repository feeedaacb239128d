import QtQuick
import QtQuick.Layouts
import Velmora

// A low tray above the footer, which leaves the avatar in view.
FullScreen {
    id: window

    property bool isScreenShotMode: false

    TapArea { objectName: "screenButton"; anchors.fill: parent }
    TapArea {
        objectName: "windowFrame"
        x: 40
        y: window.height - height - (window.isScreenShotMode ? 24 : 194)
        width: 1000
        height: content.height + 88

        Panel { anchors.fill: parent; radius: Theme.largeRadius; color: Theme.cream; borderColor: Theme.outline; borderWidth: Theme.line }
        Ribbon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } key: "[AVATAR_ACTIONS]" }
        ColumnLayout {
            id: content
            x: 28
            y: 60
            width: parent.width - 2 * x
            spacing: Theme.gap

            RecyclingList {
                id: actions
                objectName: "actionList"
                horizontal: true
                sideMargin: 4
                Layout.preferredHeight: 226

                // The cards go on past the edge: it fades, so the row reads as one to scroll.
                Rectangle {
                    parent: actions
                    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                    width: 110
                    visible: actions.contentX + actions.width < actions.contentWidth - 1
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0) }
                        GradientStop { position: 0.85; color: Theme.cream }
                    }
                }
            }
            RowLayout {
                objectName: "messagePanel"
                spacing: Theme.gap

                Field { objectName: "messageField"; placeholderKey: "[AVATAR_MESSAGE_HINT]" }
                Button { objectName: "messageButton"; key: "[SEND]"; tone: "coral"; small: true }
            }
        }
    }
}
