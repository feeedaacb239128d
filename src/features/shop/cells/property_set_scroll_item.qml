import QtQuick
import QtQuick.Layouts
import Velmora

// The row keeps the list's length; its panel may be shorter while it offers no set.
Item {
    id: row

    property bool isEmpty: false
    property bool showsSkipButton: false
    property bool hasEmptyPanelSize: false

    implicitWidth: panel.implicitWidth
    implicitHeight: 320

    ListRow {
        id: panel

        objectName: "propertyPanel"
        width: row.width
        height: row.hasEmptyPanelSize ? 209 : row.height

        Icon { address: "Icon/mail"; size: 140; visible: row.isEmpty }
        ColumnLayout {
            spacing: 4

            Label { objectName: "itemName"; Layout.fillWidth: true }
            BoxedText { objectName: "itemDescription"; color: Theme.softInk; Layout.maximumHeight: 110 }
            RecyclingList {
                objectName: "itemList"
                horizontal: true
                enableAnimation: false
                sideMargin: 4
                visible: !row.isEmpty
                Layout.fillHeight: false
                Layout.preferredHeight: 132
            }
        }
        ColumnLayout {
            visible: !row.showsSkipButton && !row.isEmpty
            Layout.fillWidth: false

            Chip { objectName: "limitTimesText"; tone: "coral"; visible: text !== ""; Layout.alignment: Qt.AlignHCenter }
            Amount { objectName: "cost"; Layout.alignment: Qt.AlignHCenter }
            Button { objectName: "button"; key: "[CHOOSE_SET]"; tone: "gold"; small: true; implicitWidth: 200 }
            Label {
                objectName: "buyableTimesText"
                size: Theme.tinyText + 2
                color: Theme.softInk
                visible: text !== ""
                Layout.alignment: Qt.AlignHCenter
            }
        }
        Button {
            objectName: "skipButton"
            key: "[NEXT]"
            tone: "cream"
            small: true
            implicitWidth: 200
            visible: row.showsSkipButton
        }
    }
}
