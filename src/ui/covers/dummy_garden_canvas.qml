import QtQuick
import QtQuick.Layouts
import Velmora

SceneCover {
    backdrop: "Backdrop/pair"

    RowLayout {
        spacing: 36
        Layout.alignment: Qt.AlignHCenter

        IconFrame { objectName: "myThumbnailIcon"; address: "Icon/profile"; size: 280 }
        Icon { objectName: "heartImage"; address: "Icon/heart"; size: 180 }
        IconFrame { objectName: "shareUserThumbnailIcon"; address: "Icon/profile"; size: 280 }
    }
    Label { objectName: "nameText"; size: 56; centered: true }
}
