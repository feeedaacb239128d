import QtQuick
import QtQuick.Layouts
import Velmora

// The title of a section, between two twigs.
RowLayout {
    property alias key: label.key
    property alias text: label.text
    property alias color: label.color

    spacing: Theme.smallGap
    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false

    Picture { address: "Ornament/twig"; mirror: true; Layout.preferredWidth: 75; Layout.preferredHeight: 48 }
    Label { id: label; color: Theme.pine; Layout.maximumWidth: 660 }
    Picture { address: "Ornament/twig"; Layout.preferredWidth: 75; Layout.preferredHeight: 48 }
}
