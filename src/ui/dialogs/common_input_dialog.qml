import QtQuick
import Velmora

CommonDialogFrame {
    Field { objectName: "inputField" }
}
