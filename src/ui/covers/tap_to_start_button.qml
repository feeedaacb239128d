import QtQuick
import Velmora

Button {
    x: (1080 - width) / 2
    y: 1560
    width: 620
    height: 132
    key: "[TAP_TO_START]"
    icon: "Icon/flower"
    tone: "coral"
}
