import QtQuick
import Velmora

// The root of a template that lays itself out over the whole canvas.
Item {
    property string tag

    width: 1080
    height: 1920
}
