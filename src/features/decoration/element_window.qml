import QtQuick
import Velmora

// A tray of decorations above the footer, which leaves the element in view.
FullScreen {
    TapArea { objectName: "screenButton"; anchors.fill: parent }
    Repeater {
        model: 5

        TapArea { required property int index; objectName: "footerDummyButton"; value: index + 1; x: index * 216; y: 1752; width: 216; height: 168 }
    }
    TapArea {
        objectName: "windowFrame"
        x: 40
        y: 1290
        width: 1000
        height: 436

        Panel { anchors.fill: parent; radius: Theme.largeRadius; color: Theme.cream; borderColor: Theme.outline; borderWidth: Theme.line }
        Ribbon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } key: "[CHOOSE_DECORATION]" }
        Row { objectName: "iconPanel"; anchors.horizontalCenter: parent.horizontalCenter; y: 84; spacing: 32 }
        Amount { objectName: "costPanel"; anchors { right: select.left; rightMargin: 32; verticalCenter: select.verticalCenter } visible: false }
        Button {
            id: select
            objectName: "changeElementButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            key: "[DECIDE]"

            GrayOut { objectName: "selectButtonGrayOutImage"; radius: height / 2; visible: false }
        }
    }
}
