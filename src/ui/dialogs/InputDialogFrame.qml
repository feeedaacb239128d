import QtQuick
import QtQuick.Layouts
import Velmora

// The frame of the checked text input: the children of a dialog that extends it stand above the field.
DialogFrame {
    id: dialog

    default property alias header: headerColumn.data
    // The lines that the field shows at the least; a frame of a set height gives it the rest of its room.
    property alias fieldLines: field.minimumLines
    property alias rewardIconSize: rewardIcon.size

    titleKey: "[EDIT]"
    buttons: Button { objectName: "okButton"; key: "[OK]" }
    content: [
        ColumnLayout { id: headerColumn; visible: children.length > 0 },
        TextBox { id: field; objectName: "inputField"; lineLimit: 3; Layout.fillHeight: true },
        RowLayout {
            objectName: "rewardItemPanel"
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            Label { key: "[ANSWER_REWARD]"; color: Theme.pine }
            ItemIcon { id: rewardIcon; objectName: "rewardIconItem"; size: 130 }
        }
    ]
}
