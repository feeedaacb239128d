import QtQuick
import QtQuick.Layouts
import Velmora

WindowFrame {
    titleKey: "[HELP]"
    tone: "coral"

    RowLayout {
        spacing: 40
        Layout.alignment: Qt.AlignHCenter

        FeatureButton { icon: "Icon/shop"; key: "[DETAIL]"; Badge {} }
        FeatureButton { icon: "Icon/matching"; key: "[SHARE]"; tone: "coral" }
        FeatureButton { icon: "Icon/battle"; key: "[RETRY]"; Lock { visible: true; radius: 44 } }
        IconButton { icon: "Icon/help" }
        Spinner { size: 160 }
    }
    MenuRow { icon: "Icon/language"; key: "[EDIT]"; detail: "日本語" }
    ListRow {
        overlay: GrayOut { key: "[ALREADY_RECEIVED]" }

        IconFrame { address: "Icon/present" }
        Spacer {}
    }
    Stepper {}
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Button { key: "[SEND]"; tone: "coral"; icon: "Icon/mail" }
        Button { key: "[DELETE]"; tone: "berry" }
        Button { key: "[ALREADY_RECEIVED]"; tone: "water" }
        Button { key: "[NEXT]"; interactable: false }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Chip { key: "[NEW]"; tone: "berry" }
        Balloon { key: "[CONCEPT_SOW]" }
    }
    OutlinedLabel { key: "[TITLE_TAGLINE]"; size: Theme.titleText }
    ScrollColumn {
        Repeater {
            model: 4

            Section { Note { key: "[CONCEPT_SHARE]" } }
        }
    }
}
