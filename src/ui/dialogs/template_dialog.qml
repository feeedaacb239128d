import QtQuick
import Velmora

DialogFrame {
    titleKey: "[CONFIRM]"
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Icon { address: "Icon/sprout"; size: 200 }
}
