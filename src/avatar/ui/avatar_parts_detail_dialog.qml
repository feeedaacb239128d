import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[AVATAR_PARTS_DETAIL_TITLE]"

    RecyclingList { objectName: "list"; Layout.preferredHeight: 240 }
}
