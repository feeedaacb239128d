import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    tone: "coral"
    closable: false
    buttons: Button { objectName: "closeButton"; key: "[CLOSE]"; tone: "cream" }

    Paragraph { objectName: "contentText" }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 16

        // Topped alike, so that the pictures stay level whichever caption takes more lines.
        AvatarCard { objectName: "leftPanel"; mirrored: true; Layout.preferredWidth: 370; Layout.alignment: Qt.AlignTop }
        Icon { address: "Icon/heart"; size: 70; Layout.alignment: Qt.AlignVCenter }
        AvatarCard { objectName: "rightPanel"; Layout.preferredWidth: 370; Layout.alignment: Qt.AlignTop }
    }
}
