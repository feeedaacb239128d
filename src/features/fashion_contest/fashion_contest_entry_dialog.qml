import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[ENTRY_FASHION_CONTEST_CONFIRM_TITLE]"
    tone: "coral"
    closable: false

    Panel {
        implicitHeight: 300
        radius: Theme.smallRadius
        color: Theme.sky
        Layout.fillWidth: true

        Picture { objectName: "bannerImage"; anchors.fill: parent; fillMode: Picture.Crop }
    }
    Label { objectName: "themeText"; size: Theme.largeText; centered: true; Layout.fillWidth: true }
    Row {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        FashionContestAvatarSlot { objectName: "leftPanel"; prefix: "left"; mirrored: true }
        FashionContestAvatarSlot { prefix: "right" }
    }
    Label { key: "[FASHION_CONTEST_PICK_UP_BRAND]"; size: Theme.smallText; color: Theme.softInk }
    Well {
        implicitHeight: 150
        Layout.fillWidth: true

        RecyclingList { objectName: "pickupBrandInfiniteScroll"; anchors { fill: parent; margins: 6 } horizontal: true }
    }
    Paragraph { key: "[ENTRY_FASHION_CONTEST_CONFIRM_TEXT]"; centered: true; Layout.fillWidth: true }
    buttons: RowLayout {
        spacing: Theme.gap

        Button { objectName: "closeButton"; key: "[CANCEL]"; tone: "cream"; implicitWidth: 380 }
        Button { objectName: "okButton"; key: "[FASHION_CONTEST_ENTER]"; tone: "coral"; implicitWidth: 380 }
    }
}
