import QtQuick
import QtQuick.Layouts
import Velmora

// The lab: every mine picked, every empty mine filled, or every visiting animal found, at once and for a price.
DialogFrame {
    titleKey: "[MATERIAL_LAB]"

    RecyclingList { objectName: "materialLabList"; Layout.fillWidth: true; Layout.preferredHeight: 760; linePadding: 16 }
}
