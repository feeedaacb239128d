import QtQuick
import Velmora

SceneCover {
    backdrop: "Backdrop/sky"

    Icon { address: "Icon/garden"; size: 340 }
    Label { key: "[LOADING]"; size: Theme.titleText; centered: true }
}
