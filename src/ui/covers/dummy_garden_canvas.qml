import QtQuick
import QtQuick.Layouts
import Velmora

SceneCover {
    backdrop: "Backdrop/pair"

    RowLayout {
        spacing: 36
        Layout.alignment: Qt.AlignHCenter

        Thumbnail { objectName: "myThumbnailIcon"; size: 280 }
        Icon { objectName: "heartImage"; address: "Icon/heart"; size: 180 }
        Thumbnail { objectName: "shareUserThumbnailIcon"; size: 280 }
    }
    Label { objectName: "nameText"; size: 56; centered: true }
}
