import QtQuick
import QtQuick.Layouts
import Velmora

// One grade of an obje and what reaching it earns.
ListRow {
    implicitWidth: 880
    implicitHeight: 230

    Column {
        Layout.preferredWidth: 110
        spacing: 2

        Repeater { model: 5; Picture { objectName: "gradeStar"; width: 44; height: 44; address: "Icon/star_empty" } }
    }
    RecyclingList { objectName: "rewardList"; Layout.fillWidth: true; Layout.preferredHeight: 190; horizontal: true; sideMargin: 6; linePadding: 10 }
    Button {
        objectName: "button"
        small: true
        implicitWidth: 200
        visible: false

        GrayOut { objectName: "grayOutPanel"; radius: height / 2; visible: false }
    }
}
