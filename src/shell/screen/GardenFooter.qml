import QtQuick
import Velmora

// The five tabs at the foot of the garden screen, in the order of FooterTabType.
TapArea {
    width: 1080
    height: 168

    Panel {
        anchors { fill: parent; leftMargin: -Theme.line; rightMargin: -Theme.line; bottomMargin: -Theme.line }
        topRadius: Theme.largeRadius
        color: Theme.cream
        bottomColor: Theme.parchment
        borderColor: Theme.outline
        borderWidth: Theme.line
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
        spacing: 8

        FooterTab { objectName: "homeTab"; icon: "Icon/garden"; key: "[FOOTER_HOME]"; isOn: true }
        FooterTab { objectName: "objeBoxTab"; icon: "Icon/house"; key: "[OBJE]"; tag: "gardenUIScriptItemBoxButton" }
        FooterTab { objectName: "avatarTab"; icon: "Icon/dress_up"; key: "[AVATAR]" }
        FooterTab { objectName: "chatTab"; icon: "Icon/chat"; key: "[FOOTER_CHAT]"; tag: "gardenUIScriptChatTab" }
        FooterTab { objectName: "gachaTab"; icon: "Icon/gacha"; key: "[FOOTER_GACHA]"; tag: "gardenUIScriptGachaTab" }
    }
}
