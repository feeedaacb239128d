import QtQuick
import QtQuick.Layouts
import Velmora

// One build of an obje and what reaching it earns.
ListRow {
    implicitWidth: 880
    implicitHeight: 230

    Picture { objectName: "buildImage"; Layout.preferredWidth: 110; Layout.preferredHeight: 110 }
    RecyclingList { objectName: "rewardList"; Layout.fillWidth: true; Layout.preferredHeight: 190; horizontal: true; sideMargin: 6; linePadding: 10 }
    Button {
        objectName: "button"
        small: true
        implicitWidth: 200
        visible: false

        GrayOut { objectName: "grayOutPanel"; radius: height / 2; visible: false }
    }
}
