import QtQuick
import QtQuick.Layouts
import Velmora

// What each build of an obje earns, and the receipt of what has been reached.
DialogFrame {
    titleKey: "[OBJE_BUILD_UP_REWARD]"

    RecyclingList { objectName: "rewardStepList"; Layout.fillWidth: true; Layout.preferredHeight: 1180; linePadding: 16 }
}
