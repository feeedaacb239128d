import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[USER_REGISTRATION]"
    buttons: Button { objectName: "okButton"; key: "[DECIDE]" }

    component Gender: ToggleArea {
        id: choice

        property alias key: caption.key
        property alias icon: symbol.address
        property string tone

        objectName: "genderToggle"
        group: parent
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 210

        Face { anchors.fill: parent; tone: choice.isOn ? choice.tone : "cream" }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 108
            height: width
            radius: width / 2
            color: Theme.white

            Icon { id: symbol; anchors.centerIn: parent; width: 84; height: 84 }
        }
        Label {
            id: caption
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 30 }
            centered: true
            color: choice.isOn ? Theme.white : Theme.ink
        }
    }

    Heading { key: "[NICKNAME]" }
    Field { objectName: "nameField"; placeholderKey: "[NICKNAME_PLACEHOLDER]" }
    Heading { key: "[GENDER]" }
    RowLayout {
        spacing: Theme.gap

        Gender { key: "[GENDER_TYPE_NAME_MALE]"; icon: "Icon/male"; value: 1; tone: "water" }
        Gender { key: "[GENDER_TYPE_NAME_FEMALE]"; icon: "Icon/female"; value: 2; tone: "coral" }
        Gender { key: "[GENDER_TYPE_NAME_NON_BINARY]"; icon: "Icon/sparkle"; value: 3; tone: "leaf" }
    }
    Note { key: "[GENDER_GUIDE]" }
    Divider {}
    AgreementBoxes {}
}
