import QtQuick
import QtQuick.Layouts
import Velmora

ToastFrame {
    Paragraph { objectName: "text"; bold: true; Layout.maximumWidth: 860 }
}
