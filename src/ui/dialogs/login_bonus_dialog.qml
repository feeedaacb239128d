import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    // An icon under its day's name; one that is hidden keeps its place.
    component Day: ItemIcon {
        property alias key: caption.key
        property alias tone: caption.tone

        anchors.verticalCenter: parent.verticalCenter
        visible: false

        Chip { id: caption; anchors { bottom: parent.top; bottomMargin: 10; horizontalCenter: parent.horizontalCenter } }
    }

    titleKey: "[LOGIN_BONUS]"
    tone: "gold"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[OK]" }

    Picture {
        objectName: "loginBannerImage"
        visible: address !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: 882 * implicitHeight / Math.max(implicitWidth, 1)
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 330
        Layout.topMargin: Theme.gap

        Icon { anchors.centerIn: parent; address: "Ornament/rays"; size: 380 }
        Day {
            objectName: "previousIconItem"
            x: 50
            key: "[LOGIN_BONUS_PREVIOUS]"
            tone: "stone"

            GrayOut {
                radius: parent.radius

                Icon { anchors.centerIn: parent; address: "Icon/done" }
            }
        }
        Day { objectName: "todayIconItem"; x: (parent.width - width) / 2; size: 230; key: "[TODAY]"; tone: "coral" }
        Day { objectName: "nextIconItem"; x: parent.width - width - 50; key: "[LOGIN_BONUS_NEXT]" }
    }
    Paragraph { objectName: "getText" }
}
