import QtQuick
import QtQuick.Layouts
import Velmora

// The plate of a toast, as large as the row of its children. It takes no taps.
Face {
    id: toast

    default property alias content: row.data

    x: (1080 - width) / 2
    y: 380
    z: 1
    width: Math.max(420, row.implicitWidth + 96)
    height: Math.max(112, row.implicitHeight + 48)
    radius: Math.min(height / 2, 56)
    tone: "cream"
    lipHeight: 7

    NumberAnimation on opacity { from: 0; to: 1; duration: 150 }

    RowLayout { id: row; anchors { centerIn: parent; verticalCenterOffset: -3 } spacing: 20 }
}
