import QtQuick
import QtQuick.Layouts
import Velmora

ToastFrame {
    tone: "gold"

    Icon { address: "Icon/star"; size: 84 }
    Paragraph { objectName: "text"; bold: true; Layout.maximumWidth: 680 }
    Icon { address: "Icon/sparkle"; size: 64 }
}
