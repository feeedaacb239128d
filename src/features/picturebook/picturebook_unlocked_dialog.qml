import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PICTUREBOOK]"
    frameHeight: 1640

    ScrollColumn {
        Layout.fillHeight: true
        PicturebookUnlockedDetail { objectName: "detail" }
    }
}
