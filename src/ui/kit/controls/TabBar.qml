import QtQuick
import QtQuick.Layouts
import Velmora

// Tabs of equal width: either its Tab children, or one for each of `keys`, valued from 0 with the first one on.
Well {
    id: bar

    default property alias tabs: row.data
    property var keys: []
    property string tone: "leaf"

    implicitHeight: 96
    radius: height / 2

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
