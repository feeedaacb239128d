import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "UIアニメーション調整"
    tone: "water"
    closable: false
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Label { text: "ダイアログの時間"; size: Theme.smallText; Layout.fillWidth: true }
        Field { objectName: "dialogAnimationTimeInputField"; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.maximumWidth: 240 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Label { text: "開くときの大きさ"; size: Theme.smallText; Layout.fillWidth: true }
        Field { objectName: "dialogOpneLocalScaleInputField"; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.maximumWidth: 240 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Label { text: "閉じるときの大きさ"; size: Theme.smallText; Layout.fillWidth: true }
        Field { objectName: "dialogCloseLocalScaleInputField"; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.maximumWidth: 240 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Label { text: "フッターの時間"; size: Theme.smallText; Layout.fillWidth: true }
        Field { objectName: "footerAnimationTimeInputField"; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.maximumWidth: 240 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Label { text: "ウィンドウの時間"; size: Theme.smallText; Layout.fillWidth: true }
        Field { objectName: "windowAnimationTimeInputField"; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.maximumWidth: 240 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Label { text: "スクロールの時間"; size: Theme.smallText; Layout.fillWidth: true }
        Field { objectName: "scrollAnimationTimeInputField"; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.maximumWidth: 240 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Label { text: "アバターへの寄りの時間"; size: Theme.smallText; Layout.fillWidth: true }
        Field { objectName: "avatarFocusAnimationTimeInputField"; Layout.preferredWidth: 240; Layout.minimumWidth: 240; Layout.maximumWidth: 240 }
    }
}
