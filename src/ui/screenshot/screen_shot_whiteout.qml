import QtQuick
import Velmora

Rectangle {
    width: 1080
    height: 1920
    color: Theme.white
}
