import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[PROFILE_OPENED]"
    tone: "coral"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    Thumbnail { objectName: "shareUserThumbnailIcon"; size: 160 }
    Paragraph { objectName: "shareUserText" }
    Label { objectName: "contentText"; size: Theme.largeText; color: Theme.berry; centered: true }
}
