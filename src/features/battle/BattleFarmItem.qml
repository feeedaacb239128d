import QtQuick
import QtQuick.Layouts
import Velmora

// One plot of a side: its crop, how far it has grown and what it scored.
ColumnLayout {
    spacing: 4

    Panel {
        implicitWidth: 176
        implicitHeight: 176
        radius: Theme.radius
        color: "#c9a77c"
        bottomColor: "#a9855b"
        borderColor: Theme.outline
        borderWidth: Theme.thinLine
        Layout.alignment: Qt.AlignHCenter

        ItemIcon { objectName: "cropIcon"; size: 150; framed: false; anchors.centerIn: parent }
    }
    ProgressBar { objectName: "progressBar"; implicitWidth: 170; implicitHeight: 28; visible: false; Layout.fillWidth: false }
    Label { objectName: "scoreText"; size: Theme.smallText; centered: true; Layout.preferredWidth: 176 }
}
