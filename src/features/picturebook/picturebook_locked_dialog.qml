import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PICTUREBOOK]"

    ScrollColumn {
        Layout.fillHeight: true
        PicturebookDetail { objectName: "detail" }
    }
}
