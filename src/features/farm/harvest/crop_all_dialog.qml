import QtQuick
import Velmora

CommonReceiveDialogFrame {
    HarvestChoices { sellKey: "[SELL_ALL]" }
}
