import QtQuick
import Velmora

SceneCover {
    backdrop: "Backdrop/night"

    Icon { address: "Icon/battle"; size: 340 }
    Label { key: "[LOADING]"; size: Theme.titleText; centered: true; color: Theme.cream }
}
