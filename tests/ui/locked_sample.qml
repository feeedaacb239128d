import QtQuick
import Velmora

FullScreen {
    Button { objectName: "covered"; property string tag: "covered"; Lock {} }
    Button { objectName: "hidden"; property string tag: "hidden"; Lock { hides: true } }
    Button { objectName: "rush"; property string tag: "gardenUIScriptRushEventButton"; Lock { hides: true } }
    Button { objectName: "free"; property string tag: "free"; Lock {} }
}
