import QtQuick
import Velmora

// The raised, outlined surface of a button or a ribbon, in one of the theme's tones.
Panel {
    property string tone: "leaf"
    readonly property var colors: Theme.tones[tone]

    radius: height / 2
    color: colors.top
    bottomColor: colors.face
    borderColor: colors.edge
    borderWidth: Theme.line
    lipColor: colors.lip
    lipHeight: Math.min(10, height / 11)
}
