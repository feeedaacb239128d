import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[POPUP_QUESTIONNAIRE]"
    tone: "water"
    buttons: Button {
        objectName: "okButton"
        key: "[POPUP_QUESTIONNAIRE_ANSWER]"

        // A look only: an answer without a choice is taken as no answer.
        GrayOut { objectName: "okButtonGrayOutImage"; clickable: true; radius: height / 2; visible: false }
    }

    Paragraph { objectName: "contentText"; Layout.fillWidth: true }
    RowLayout {
        objectName: "rewardPanel"
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Label { key: "[POPUP_QUESTIONNAIRE_REWARD]"; size: Theme.smallText; color: Theme.softInk }
        ItemIcon { objectName: "rewardIconItem"; size: 110 }
    }
    RecyclingList {
        id: list

        property int rowCount: 0

        objectName: "infiniteScroll"
        linePadding: 10
        enableAnimation: false
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(rowCount, 6.5) * 110 + 20
    }
    CheckBox { objectName: "isShowDialogToggle"; key: "[POPUP_QUESTIONNAIRE_DO_NOT_SHOW]"; Layout.alignment: Qt.AlignHCenter }
}
