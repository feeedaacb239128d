import QtQuick
import QtQuick.Layouts
import Velmora

// Tabs of equal width: either its Tab children, or one for each of `keys`, valued from 0 with the first one on.
Well {
    id: bar

    default property alias tabs: row.data
    property var keys: []
    property string tone: "leaf"
    readonly property Item current: Array.from(row.children).find(tab => tab.isOn && tab.visible) ?? null
    // The width that holds the shown tabs at their preferred widths, for a bar sized to its tabs.
    readonly property real fittedWidth: row.implicitWidth + row.anchors.leftMargin + row.anchors.rightMargin

    implicitHeight: 96
    radius: height / 2

    // Slides to the tab that is on.
    Face {
        x: row.x + (bar.current?.x ?? 0)
        y: row.y
        width: bar.current?.width ?? 0
        height: row.height
        visible: bar.current !== null
        tone: bar.current?.tone ?? bar.tone
        borderWidth: Theme.thinLine
        lipHeight: 5

        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutQuint } }
    }
    RowLayout {
        id: row
        anchors { fill: parent; margins: 8 }
        spacing: 4

        Repeater {
            model: bar.keys

            Tab {
                required property int index
                required property string modelData

                key: modelData
                value: index
                isOn: index === 0
                tone: bar.tone
            }
        }
    }
}
