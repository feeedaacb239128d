import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "アイテムを選択して取得"
    tone: "water"
    closable: false
    frameHeight: 1640
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    TabBar {
        tone: "water"
        Layout.fillWidth: true
        Tab { text: "検索"; value: 0; isOn: true; tone: "water" }
        Tab { text: "プリセット"; value: 1; tone: "water" }
    }
    ColumnLayout {
        objectName: "searchPanelBase"
        spacing: Theme.smallGap
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.smallGap
            z: 10
            Layout.fillWidth: true
            Button { objectName: "searchTypeToggleButton"; tone: "water"; small: true }
            RowLayout {
                objectName: "idSearchBase"
                spacing: Theme.smallGap
                z: 10
                DropdownBox {
                    objectName: "itemTypeDropdown"
                    implicitWidth: 250
                    implicitHeight: 80
                    item: Button { small: true; width: 250 }
                }
                DropdownBox {
                    objectName: "searchSettingDropdown"
                    implicitWidth: 190
                    implicitHeight: 80
                    item: Button { small: true; width: 190 }
                }
                Field { objectName: "idInputField"; placeholder: "ID"; Layout.fillWidth: true }
            }
            RowLayout {
                objectName: "nameSearchBase"
                spacing: Theme.smallGap
                Field { objectName: "nameInputField"; placeholder: "名前"; Layout.fillWidth: true }
                Button { objectName: "searchButton"; text: "検索"; tone: "water"; small: true }
            }
        }
        RecyclingList {
            objectName: "infiniteScroll"
            linePadding: 8
            enableAnimation: false
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter
            Label { text: "個数" }
            Field { objectName: "numInputField"; Layout.preferredWidth: 220 }
            Button { objectName: "addButton"; text: "追加"; tone: "leaf" }
        }
    }
    Scroller {
        id: presets
        objectName: "presetPanelBase"
        visible: false
        contentHeight: presetFlow.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: presetFlow
            objectName: "presetContentPanel"
            width: presets.width
            spacing: Theme.smallGap
            leftPadding: Math.max(0, (width - 4 * 200 - 3 * spacing) / 2)
        }
    }
}
