import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "かんたんアカウント生成"
    tone: "water"
    closable: false
    frameHeight: 1700
    buttons: [
        Button { objectName: "closeButton"; text: "とじる"; tone: "cream"; implicitWidth: 270 },
        Button { objectName: "copyClipBoardButton"; text: "コピー"; tone: "water"; implicitWidth: 270 },
        Button { objectName: "okButton"; text: "OK"; tone: "leaf"; implicitWidth: 270 }
    ]

    ScrollColumn {
        objectName: "infiniteScroll"
        spacing: Theme.smallGap
        Layout.fillWidth: true
        Layout.fillHeight: true

        LabeledRow {
            text: "プリセット"
            z: 10
            DropdownBox {
                objectName: "presetDropdown"
                implicitWidth: 420
                implicitHeight: 80
                item: Button { small: true; width: 420 }
            }
        }
        Heading { text: "アカウント" }
        Row {
            spacing: Theme.gap
            RadioButton { objectName: "accountTypeToggle"; value: 0; text: "新規" }
            RadioButton { objectName: "accountTypeToggle"; value: 1; text: "現在" }
            RadioButton { objectName: "accountTypeToggle"; value: 2; text: "選択" }
        }
        ColumnLayout {
            objectName: "hackAccountOptionBase"
            visible: false
            spacing: Theme.smallGap
            Layout.fillWidth: true
            Button { objectName: "hackAccountListButton"; text: "アカウント一覧"; tone: "water"; small: true }
            Label { objectName: "hackAccountIdText" }
            Label { objectName: "hackAccountNameText" }
        }
        ColumnLayout {
            objectName: "createAccountBase"
            spacing: Theme.smallGap
            Layout.fillWidth: true
            Row {
                spacing: Theme.gap
                RadioButton { objectName: "genderToggle"; value: 1; text: "Male" }
                RadioButton { objectName: "genderToggle"; value: 2; text: "Female" }
                RadioButton { objectName: "genderToggle"; value: 3; text: "Other" }
            }
            CheckBox { objectName: "isCreateNewAccountToggle"; text: "新規アカウント作成"; isOn: true }
            CheckBox { objectName: "isSkipTutorialToggle"; text: "チュートリアルスキップ"; isOn: true }
            LabeledRow {
                text: "名前"
                Field { objectName: "userNameInputText"; placeholder: "空欄で自動生成"; Layout.preferredWidth: 520 }
            }
            LabeledRow {
                text: "誕生日"
                Field { objectName: "userBirthdayInputText"; placeholder: "yyyyMMdd"; Layout.preferredWidth: 520 }
            }
        }
        Divider { Layout.fillWidth: true }
        CheckBox { objectName: "isPairingToggle"; text: "マッチング"; isOn: true }
        ColumnLayout {
            objectName: "pairOptionBase"
            spacing: Theme.smallGap
            Layout.fillWidth: true
            LabeledRow {
                text: "相手のユーザーID"
                Field { objectName: "forceMatchingIdInputText"; placeholder: "空欄で検索"; Layout.preferredWidth: 520 }
            }
            Row {
                spacing: Theme.gap
                RadioButton { objectName: "pairTypeToggle"; value: 0; text: "ペア" }
                RadioButton { objectName: "pairTypeToggle"; value: 1; text: "バディ" }
                RadioButton { objectName: "pairTypeToggle"; value: 2; text: "カップル" }
            }
        }
        Divider { Layout.fillWidth: true }
        CheckBox { objectName: "isGiveAllItemToggle"; text: "全アイテム付与"; isOn: true }
        CheckBox { objectName: "isUnlockAllUIToggle"; text: "全UI解放"; isOn: true }
        CheckBox { objectName: "isGiveRandomAvatarToggle"; text: "ランダムアバター付与" }
        LabeledRow {
            objectName: "giveRandomAvatarInputBase"
            visible: false
            text: "種類ごとの個数"
            Field { objectName: "giveRandomAvatarPartsNumberText"; Layout.preferredWidth: 220 }
        }
        CheckBox { objectName: "isSetRandomAvatarDeckToggle"; text: "ランダムデッキ" }
        LabeledRow {
            text: "ガチャボックス"
            Button { objectName: "openGachaBoxListButton"; text: "一覧"; tone: "water"; small: true }
        }
        Label { objectName: "gachaBoxIdText"; text: "ID:" }
        Label { objectName: "gachaBoxNameText"; text: "名前:" }
        Divider { Layout.fillWidth: true }
        CheckBox { objectName: "isUseSkipFunctionToggle"; text: "スキップ"; isOn: true }
        GridLayout {
            objectName: "skipFunctionBase"
            columns: 3
            columnSpacing: Theme.smallGap
            Layout.fillWidth: true
            Label { text: "クエストID" }
            Field { objectName: "skipQuestIdInputText"; Layout.preferredWidth: 250 }
            Label { objectName: "skipQuestNameText"; size: Theme.smallText; Layout.fillWidth: true; elide: Text.ElideRight }
            Label { text: "自分のタスクID" }
            Field { objectName: "skipUserTaskIdInputText"; Layout.preferredWidth: 250 }
            Label { objectName: "skipUserTaskNameText"; size: Theme.smallText; Layout.fillWidth: true; elide: Text.ElideRight }
            Label { text: "ペアのタスクID" }
            Field { objectName: "skipShareUserTaskidInputText"; Layout.preferredWidth: 250 }
            Label { objectName: "skipShareUserTaskNameText"; size: Theme.smallText; Layout.fillWidth: true; elide: Text.ElideRight }
            Label { text: "島のタスクID" }
            Field { objectName: "skipIslandTaskIdInputText"; Layout.preferredWidth: 250 }
            Label { objectName: "skipIslandTaskNameText"; size: Theme.smallText; Layout.fillWidth: true; elide: Text.ElideRight }
        }
    }
}
