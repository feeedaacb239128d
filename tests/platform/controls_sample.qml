import QtQuick
import Velmora

// One of each primitive, for the platform's tests.
Item {
    anchors.fill: parent

    Panel { anchors.fill: parent; color: "#fff8e7"; bottomColor: "#ffc9cb" }
    Column {
        id: column
        x: 90; y: 90; spacing: 30

        Text { objectName: "label"; font.pixelSize: 48; font.family: Texts.font; text: "Garden にわ 정원 花園 🌷" }
        TapArea {
            objectName: "button"; width: 400; height: 120
            Panel { anchors.fill: parent; radius: 60; color: "#79bd5a"; borderColor: "#5b4032"; borderWidth: 4; lipColor: "#4c9460"; lipHeight: 12 }
        }
        Row {
            Repeater {
                model: 3
                ToggleArea { objectName: "tab"; width: 200; height: 100; group: column; value: index; isOn: index === 0 }
            }
        }
        SliderArea { objectName: "slider"; width: 900; height: 80; maximum: 10; wholeNumbers: true }
        TextInput { objectName: "field"; width: 900; height: 80; font.pixelSize: 48 }
        Flickable {
            objectName: "scroll"; width: 900; height: 400; contentHeight: 4000; clip: true
            TapArea {
                objectName: "row"; width: 900; height: 400
                Panel { anchors.fill: parent; radius: 40; color: "#74c3ea" }
            }
        }
    }
    TapArea { objectName: "cover"; anchors.fill: parent; visible: false }
    Item {
        objectName: "mark"; visible: false; width: 200; height: 60

        property Component part: Text { font.pixelSize: 48; font.family: Texts.font }
    }
}
