import QtQuick
import Velmora

FullScreen {
    Button { objectName: "covered"; y: 200; property string tag: "covered"; Lock {} }
    Button { objectName: "hidden"; property string tag: "hidden"; Lock { hides: true } }
    Button { objectName: "rush"; property string tag: "gardenUIScriptRushEventButton"; Lock { hides: true } }
    Button { objectName: "free"; y: 600; property string tag: "free"; Lock {} }
}
