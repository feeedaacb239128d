import QtQuick
import QtQuick.Layouts
import Velmora

// One build of an obje and what reaching it earns; the receive button stands below, when the list offers it.
Card {
    implicitWidth: 880
    implicitHeight: 340

    ColumnLayout {
        anchors { fill: parent; margins: 20 }
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            Picture { objectName: "buildImage"; Layout.preferredWidth: 110; Layout.preferredHeight: 110 }
            RecyclingList { objectName: "rewardList"; Layout.fillWidth: true; Layout.preferredHeight: 190; horizontal: true; sideMargin: 6; linePadding: 10 }
        }
        Button {
            objectName: "button"
            Layout.alignment: Qt.AlignHCenter
            small: true
            implicitWidth: 280
            visible: false

            GrayOut { objectName: "grayOutPanel"; radius: height / 2; visible: false }
        }
    }
}
