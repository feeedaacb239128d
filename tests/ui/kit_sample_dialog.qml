import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[NOTICE]"
    frameHeight: 1680
    buttons: [
        Button { key: "[CANCEL]"; tone: "cream" },
        Button { key: "[DECIDE]" }
    ]

    TabBar { keys: ["[REWARD]", "[DETAIL]", "[HELP]"] }
    Paragraph { text: "庭へようこそ🌱 Welcome to the garden 🌷\n정원에 오신 것을 환영해요💖 歡迎來到庭園🐰" }
    ListRow {
        overlay: Badge { text: "12" }

        IconFrame { address: "Icon/harvest"; text: "×3" }
        ColumnLayout {
            spacing: 0

            Label { text: "A basket with a long name"; Layout.fillWidth: true }
            BoxedText { key: "[CONCEPT_SHARE]" }
        }
        ColumnLayout {
            Amount { address: "Icon/clock"; text: "12:30"; size: Theme.smallText; Layout.alignment: Qt.AlignHCenter }
            Button { key: "[USE]"; small: true; tone: "gold" }
        }
    }
    Heading { key: "[REWARD]" }
    Section {
        LabeledRow { key: "[SHARE]"; Switch { isOn: true } Switch {} }
        Divider {}
        LabeledRow { key: "[EDIT]"; Slider { value: 0.6 } }
        RowLayout {
            spacing: Theme.gap

            CheckBox { key: "[SAVE]"; isOn: true }
            CheckBox { objectName: "skipBox"; key: "[SKIP]" }
            RadioButton { key: "[YES]"; isOn: true }
            RadioButton { key: "[NO]" }
        }
    }
    Field { objectName: "field"; placeholderKey: "[UNSET]" }
    TextBox { objectName: "textBox"; placeholderKey: "[CONCEPT_SOW]"; lineLimit: 2 }
    ProgressBar { value: 0.4; text: "4 / 10" }
    Spacer {}
}
