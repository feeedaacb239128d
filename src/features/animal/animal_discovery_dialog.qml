import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    id: dialog

    property int animalCount: 0

    titleKey: "[ANIMAL_DISCOVERY_TITLE]"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Icon { address: "Icon/pet"; size: 200; visible: dialog.animalCount === 0; Layout.alignment: Qt.AlignHCenter }
    Paragraph { objectName: "commentText" }
    RecyclingList {
        objectName: "list"
        visible: dialog.animalCount > 0
        Layout.preferredHeight: Math.min(dialog.animalCount, 4.5) * 222 - 8
    }
}
