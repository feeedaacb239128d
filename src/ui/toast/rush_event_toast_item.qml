import QtQuick
import QtQuick.Layouts
import Velmora

ToastFrame {
    Thumbnail { objectName: "thumbnailIcon"; size: 130 }
    ColumnLayout {
        spacing: 0

        RowLayout {
            spacing: Theme.smallGap

            Label { objectName: "beforeScoreText"; size: Theme.largeText; color: Theme.softInk }
            Icon { address: "Icon/arrow_right"; size: 44 }
            Label { objectName: "afterScoreText"; size: Theme.titleText; color: Theme.coral }
        }
        Amount { objectName: "remainingText"; address: "Icon/clock"; size: Theme.smallText }
    }
}
