import QtQuick
import Velmora

Button {
    x: 1080 - width - 40
    y: 1790
    width: 330
    small: true
    key: "[CACHE_CLEAR_BUTTON]"
    icon: "Icon/trash"
    tone: "cream"
}
