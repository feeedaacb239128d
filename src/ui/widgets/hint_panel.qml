import QtQuick
import QtQuick.Layouts
import Velmora

ListRow {
    implicitWidth: 940
    implicitHeight: 240

    Icon { address: "Icon/help"; size: 120 }
    ColumnLayout {
        Label { objectName: "hintTitleText"; color: Theme.pine; Layout.fillWidth: true }
        BoxedText { objectName: "hintDescriptionText" }
    }
}
