import QtQuick
import Velmora

// What lies over the title's picture.
Item {
    property string tag: "titleScript"
    // A returning player never sees the newcomer's buttons, so they are made only once they are to show.
    property bool hasNewcomerButtons: false

    anchors.fill: parent

    Loader {
        objectName: "interactiveObjects"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        visible: false
        active: parent.hasNewcomerButtons
        sourceComponent: Column {
            spacing: 28

            Button { objectName: "userRegistrationButton"; key: "[TITLE_START]"; icon: "Icon/sprout"; width: 680; height: 150 }
            Button { objectName: "loginToContinueButton"; key: "[TITLE_CONTINUE]"; tone: "cream"; width: 680 }
        }
    }
    Item {
        objectName: "inquiryButtonBase"
        anchors.fill: parent

        Button {
            objectName: "inquiryButton"
            anchors { left: parent.left; top: parent.top; margins: 36 }
            key: "[CONTACT_US]"
            icon: "Icon/mail"
            tone: "cream"
            small: true
        }
    }
    OutlinedLabel {
        objectName: "version"
        anchors { right: parent.right; bottom: parent.bottom; margins: 36 }
        size: Theme.smallText
    }
}
