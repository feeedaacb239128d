import QtQuick
import QtQuick.Layouts
import Velmora

// The frame of the reward list and of the dialogs that extend it: their children stand under the list.
CommonDialogFrame {
    tone: "gold"

    RecyclingList {
        property int rowCount: 0

        objectName: "rewardList"
        // Half a row more shows that the list goes on.
        Layout.preferredHeight: Math.min(rowCount, 4.5) * 180 - 8
    }
}
