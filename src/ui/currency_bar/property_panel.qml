import QtQuick
import Velmora

// One strip, filled from the right. The garden's three slots leave the left 290 units free.
FullScreen {
    Item {
        id: mainPanel

        property string tag: "propertyUIScriptMainPanel"

        anchors { right: parent.right; rightMargin: 14 }
        y: 18
        width: mainUnits.children.length > 0 ? mainUnits.width : 0
        height: 76

        Row { id: mainUnits; objectName: "mainUnits" }
        Lock { hides: true }
    }
    Item {
        property string tag: "propertyUIScriptSubPanel"

        anchors { right: mainPanel.left; top: mainPanel.top }
        width: subUnits.width
        height: 76

        Row { id: subUnits; objectName: "subUnits" }
        Lock { hides: true }
    }
}
