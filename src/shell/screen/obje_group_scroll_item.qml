import QtQuick
import QtQuick.Layouts
import Velmora

// One obje group of the love house: the categories it takes, the objes of each partner in it and what it adds.
ListRow {
    implicitWidth: 900
    implicitHeight: 300

    ColumnLayout {
        spacing: 4
        Layout.preferredWidth: 220

        RowLayout {
            Picture { objectName: "mainCategoryImage"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
            Picture { objectName: "subCategoryImage"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        }
        BoxedText { objectName: "itemName"; size: Theme.tinyText; Layout.fillWidth: true; Layout.preferredHeight: 80 }
        Label { objectName: "statusText"; size: Theme.smallText; color: Theme.coral }
    }
    ColumnLayout {
        spacing: 6
        Layout.fillWidth: true

        Row {
            spacing: 8

            ObjeCard { objectName: "ownObjeIcon"; size: 140 }
            ObjeCard { objectName: "ownObjeIcon"; size: 140 }
            ObjeCard { objectName: "partnerObjeIcon"; size: 140 }
            ObjeCard { objectName: "partnerObjeIcon"; size: 140 }
        }
        // Which objes the group takes.
        Label { objectName: "confirmText"; size: Theme.tinyText; color: Theme.softInk; Layout.fillWidth: true }
    }
    // What opens the group stands over the objes' places, clear of the group's name.
    overlay: GrayOut {
        objectName: "grayOutPanel"
        visible: false

        Label {
            objectName: "openConditionText"
            anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: 32 }
            width: parent.width - 300
            centered: true
            color: Theme.white
        }
    }
}
