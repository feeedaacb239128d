import QtQuick
import Velmora

// The glow around what the grey-out leaves open; its picture is chosen by what it highlights.
Picture {
    objectName: "unmask"
    width: 200
    height: 200
    fillMode: Picture.Stretch
}
