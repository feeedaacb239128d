import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[UNPUBLISH_AGE_MODE]"
    closable: false
    buttons: Button { objectName: "okButton"; key: "[OK]" }

    UnpublishAgeChoice { objectName: "unpublishAgePanel" }
}
