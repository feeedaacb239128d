import QtQuick
import Velmora

TapArea {
    width: 1080
    height: 1920
}
