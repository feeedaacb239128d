import QtQuick
import QtQuick.Layouts
import Velmora

ToastFrame {
    Icon { address: "Icon/garden"; size: 80 }
    Label { objectName: "text"; size: Theme.largeText; Layout.maximumWidth: 560 }
    Label { objectName: "changeValueText"; size: Theme.largeText }
}
