import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PROFILE]"
    tone: "coral"
    buttons: Button { objectName: "offerButton"; key: "[PAIR_OFFER]"; tone: "coral"; icon: "Icon/matching"; visible: false }
    overlay: Icon { objectName: "ageVerificationImage"; x: parent.width - 150; y: 110; address: "Icon/verify"; size: 80; visible: false }

    ProfileCard { objectName: "profileCard"; showsAnswers: false }
    Section {
        Repeater {
            model: 3

            RowLayout {
                spacing: Theme.gap
                Layout.fillHeight: false
                Layout.minimumHeight: 64

                Label { objectName: "profileTitleText"; size: Theme.smallText + 2; color: Theme.softInk; Layout.preferredWidth: 360 }
                Label { objectName: "profileText"; size: Theme.smallText; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            }
        }
    }
}
