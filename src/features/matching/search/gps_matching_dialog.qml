import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    titleKey: "[GPS_MATCHING]"
    tone: "coral"

    GpsPanelBody { objectName: "gpsPanel"; Layout.fillWidth: true }
}
