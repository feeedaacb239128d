import QtQuick
import Velmora

CommonReceiveDialogFrame {
    tone: "coral"

    ItemIcon { objectName: "emblemIcon"; size: 260; framed: false }
}
